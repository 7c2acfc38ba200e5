#include "catalogue/DtLindqual.h"
#include "database/Engine.h"
#include "forms/ULindqual.h"
#include "generation/Generacion.h"
#include "runtime/DynamicLibrary.h"
#include "runtime/HostProfile.h"
#include "support/FakeOracle.h"
#include "support/Modal.h"
#include "ui/LoginDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using database::Engine;

namespace {

// What the login dialog showed.
struct Acceso {
    QString baseDeDatos;
    QString usuario;
    bool operator==(const Acceso& otro) const {
        return baseDeDatos == otro.baseDeDatos && usuario == otro.usuario;
    }
};

// What the error box showed, and whether the default cursor was back by then.
struct CajaDeError {
    QString texto;
    bool cursorNormal = false;
};

void responderCaja(CajaDeError* caja) {
    whenModal([caja](QWidget* ventana) {
        auto* mensaje = qobject_cast<QMessageBox*>(ventana);
        if (!mensaje) {
            ADD_FAILURE() << "not a message box: " << ventana->metaObject()->className();
            ventana->close();
            return;
        }
        caja->texto = mensaje->text();
        caja->cursorNormal = QGuiApplication::overrideCursor() == nullptr;
        mensaje->buttons().first()->click();
    });
}

// Closes, as a failure, every modal window that opens before the event loop is next idle.
void rechazarDialogos() {
    QTimer::singleShot(0, [] {
        if (QWidget* ventana = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "unexpected " << ventana->metaObject()->className() << " "
                          << ventana->windowTitle().toStdString();
            ventana->close();
            rechazarDialogos(); // the error box a closed login brings
        }
    });
}

// The shared Oracle aliases on the fake client, with one of another user and two the window does
// not list, a local SQLite database, and the real login dialog as the engine's prompt.
class CatalogoOracle : public OracleEngineTest {
protected:
    void SetUp() override {
        OracleEngineTest::SetUp();
        DtmLindqual = &m_dtm;
        FrmLindqual = &m_frm;
        configurar(FakeClient::path());
        Engine::instance().setLoginPrompt(&m_login);
        m_dtm.CargarAlias();
    }
    void TearDown() override {
        OracleEngineTest::TearDown();
        FrmLindqual = nullptr;
        DtmLindqual = nullptr;
    }

    void configurar(const std::string& cliente) {
        useClient(cliente, "[minusculas]\nTYPE = oracle\nSERVER NAME = fakehost/ORCL\n"
                           "[LOCAL]\nTYPE = STANDARD\n"
                           "[DESARROLLO]\nTYPE = ORACLE\nSERVER NAME = fakehost/ORCL\n"
                           "USER NAME = HR\n");
    }

    // Answers the next login dialog with the password (Enter) or with Esc when there is none;
    // `caja` receives the error box that follows.
    void responderAcceso(std::optional<QString> clave, CajaDeError* caja = nullptr) {
        whenModal([this, clave, caja](QWidget* dialogo) {
            const auto etiquetas = dialogo->findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(etiquetas.begin(), etiquetas.end(), [](const QLabel* e) {
                return e->text() == QStringLiteral("Database:");
            }));
            auto* nombre = dialogo->findChild<QLabel*>(QStringLiteral("databaseName"));
            auto* usuario = dialogo->findChild<QLineEdit*>(QStringLiteral("userName"));
            auto* password = dialogo->findChild<QLineEdit*>(QStringLiteral("password"));
            if (!nombre || !usuario || !password) {
                ADD_FAILURE() << "not the login dialog: " << dialogo->metaObject()->className();
                dialogo->close();
                return;
            }
            m_accesos.push_back({nombre->text(), usuario->text()});
            if (caja)
                responderCaja(caja);
            if (clave) {
                QTest::keyClicks(password, *clave);
                QTest::keyClick(password, Qt::Key_Return);
            } else {
                QTest::keyClick(dialogo, Qt::Key_Escape);
            }
        });
    }

    // Picks the alias at `indice` from the box, as a person does.
    void elegir(int indice) {
        m_frm.CmbBoxAlias->setItemIndex(indice);
        emit m_frm.CmbBoxAlias->activated(indice);
    }

    void elegirSinDialogos(int indice) {
        rechazarDialogos();
        elegir(indice);
        QTest::qWait(0);
    }

    QStringList tablas() const { return m_frm.LstBoxTablas->items(); }

    ui::LoginDialog m_login;
    TDtmLindqual m_dtm;
    TFrmLindqual m_frm;
    std::vector<Acceso> m_accesos;
};

// Sorted as the list shows them.
const QStringList tablasDeScott{QStringLiteral("EMP"), QStringLiteral("HR.Centros de Coste"),
                                QStringLiteral("HR.DEPARTMENTS"), QStringLiteral("Mixed Case"),
                                QStringLiteral("SYS.OBJ$")};
const QStringList tablasDeHr{QStringLiteral("Centros de Coste"), QStringLiteral("DEPARTMENTS"),
                             QStringLiteral("SCOTT.EMP"), QStringLiteral("SCOTT.Mixed Case"),
                             QStringLiteral("SYS.OBJ$")};

// The alias box's place of DESARROLLO, HR's alias.
constexpr int desarrollo = 3;

TEST_F(CatalogoOracle, ListsTheOracleAliasesInTheConfigurationsOrder) {
    QStringList alias;
    for (int i = 0; i < m_frm.CmbBoxAlias->count(); ++i)
        alias.append(m_frm.CmbBoxAlias->itemText(i));
    EXPECT_EQ(alias, (QStringList{QStringLiteral("PRODUCCION"), QStringLiteral("SINUSUARIO"),
                                  QStringLiteral("LEJANA"), QStringLiteral("DESARROLLO")}));
}

TEST_F(CatalogoOracle, AsksTheLoginAtTheFirstListingOfEachAliasOnly) {
    responderAcceso(QStringLiteral("tiger"));
    elegir(0);
    EXPECT_EQ(tablas(), tablasDeScott);
    EXPECT_EQ(m_accesos, (std::vector<Acceso>{{QStringLiteral("PRODUCCION"), "SCOTT"}}));

    elegirSinDialogos(0);
    EXPECT_EQ(tablas(), tablasDeScott);

    responderAcceso(QStringLiteral("hr"));
    elegir(desarrollo);
    EXPECT_EQ(tablas(), tablasDeHr);
    EXPECT_EQ(m_accesos.back(), (Acceso{QStringLiteral("DESARROLLO"), "HR"}));

    elegirSinDialogos(0);
    EXPECT_EQ(tablas(), tablasDeScott);
    EXPECT_EQ(m_accesos.size(), 2u);
    EXPECT_EQ(fake().logons(), 2);
}

TEST_F(CatalogoOracle, AFailedLoginShowsWhyLeavesTheListEmptyAndAsksAgain) {
    struct Caso {
        std::optional<QString> clave;
        QString mensaje;
    };
    for (const Caso& c : {
             Caso{std::nullopt, QStringLiteral("Cannot connect to database 'PRODUCCION'.")},
             Caso{QStringLiteral("TIGER"),
                  QStringLiteral("ORA-01017: invalid username/password; logon denied.")},
         }) {
        m_frm.LstBoxTablas->setItems({QStringLiteral("anterior")});
        CajaDeError caja;
        responderAcceso(c.clave, &caja);
        elegir(0);
        EXPECT_EQ(caja.texto, c.mensaje);
        EXPECT_TRUE(caja.cursorNormal) << "the hourglass was still shown over the error box";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(tablas(), QStringList());
    }
    EXPECT_EQ(fake().logons(), 0);

    responderAcceso(QStringLiteral("tiger"));
    elegir(0);
    EXPECT_EQ(tablas(), tablasDeScott);
    EXPECT_EQ(m_accesos, std::vector<Acceso>(3, {QStringLiteral("PRODUCCION"), "SCOTT"}));
}

TEST_F(CatalogoOracle, TheGenerationAfterAListingDescribesWithoutAnotherLogin) {
    responderAcceso(QStringLiteral("tiger"));
    elegir(0);
    ASSERT_EQ(tablas(), tablasDeScott);

    TDatosGeneracion datos;
    datos.Alias = "PRODUCCION";
    datos.Tabla = "EMP";
    datos.ArchivoPlano = "/datos/emp.txt";
    datos.ArchivoControl = m_dir / "EMP.ctl";
    datos.FormatoFecha = "DD/MM/YYYY";
    datos.Ejecutable = "sqlldr";
    datos.Servidor = "ORCL";
    datos.Usuario = "SCOTT";
    datos.Password = "tiger";
    datos.DirectorioBatch = m_dir.path();
    EXPECT_EQ(messageShownBy([&] { GenerarArchivos(datos); }),
              QStringLiteral("Archivos generados"));
    EXPECT_NE(readFile(datos.ArchivoControl).find("HIREDATE   DATE \"DD/MM/YYYY\""),
              std::string::npos);
    EXPECT_EQ(m_accesos.size(), 1u);
    EXPECT_EQ(fake().logons(), 1);
}

TEST_F(CatalogoOracle, AMissingClientIsNamedAndTheLocalDatabaseStillWorks) {
    const std::string falta =
        m_dir / ("instantclient/" + runtime::HostProfile::native().oracleClientNames.front());
    // The host loader's own words; the database tests hold each host's.
    runtime::LoadFailure porQue;
    ASSERT_FALSE(runtime::DynamicLibrary::open(falta, porQue));
    ASSERT_EQ(porQue.kind, runtime::LoadFailure::Kind::missing);
    configurar(falta);
    // The error box comes before any login dialog: nobody types a password for a client that
    // cannot load.
    CajaDeError caja;
    responderCaja(&caja);
    elegir(0);
    const std::string bits = std::to_string(sizeof(void*) * 8);
    // The program's narrow text is in the host's encoding, the box's in UTF-16.
    EXPECT_EQ(caja.texto,
              QString::fromLocal8Bit(
                  "No se puede cargar el cliente de Oracle de " + bits + " bits: se buscó " +
                  falta + ", el ORACLE CLIENT de la configuración: " + porQue.text + "."));
    EXPECT_TRUE(m_accesos.empty());
    EXPECT_EQ(tablas(), QStringList());

    m_frm.CmbBoxAlias->setItemIndex(-1);
    rechazarDialogos();
    emit m_frm.CmbBoxAlias->changed();
    QTest::qWait(0);
    EXPECT_EQ(tablas(), QStringList{QStringLiteral("CLIENTES")});
}

} // namespace
