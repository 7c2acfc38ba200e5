#include "Vista.h"
#include "app/Arranque.h"
#include "catalogue/DtLindqual.h"
#include "forms/UDirectorio.h"
#include "forms/UFmtFech.h"
#include "forms/ULindqual.h"
#include "runtime/HostProfile.h"
#include "support/EngineTest.h"
#include "support/FakeOracle.h"
#include "support/FinDeLinea.h"
#include "support/Modal.h"
#include "support/SqliteFile.h"
#include "ui/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string extension = runtime::HostProfile::native().batchExtension;

// The program started as it starts, in a temporary working directory with a local database.
class Programa : public EngineTest {
protected:
    void SetUp() override {
        useLocalDatabase("CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, INGRESO DATETIME);"
                         "CREATE TABLE CLIENTES (ID INTEGER, ALTA DATE);");
        std::filesystem::create_directory(m_dir / "salida");
    }
    void TearDown() override {
        if (FrmLindqual)
            DestruirInstancias();
        EngineTest::TearDown();
    }
    void arrancar() {
        CrearInstancias();
        FrmLindqual->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FrmLindqual));
    }
    QString ruta(const std::string& nombre) const { return QString::fromStdString(m_dir / nombre); }

    // Chooses `directorio` in the directory chooser and closes it with OK.
    void elegirDirectorio(const QString& directorio) {
        whenModal([directorio](QWidget* ventana) {
            ASSERT_EQ(ventana, FrmDirectorio);
            FrmDirectorio->DrcLstBoxDirectorio->setDirectory(directorio);
            FrmDirectorio->BitBtnOk->click();
        });
        QTest::mouseClick(FrmLindqual->BitBtn2, Qt::LeftButton);
    }

    WorkingDirectory m_trabajo{m_dir.path()};
};

} // namespace

TEST_F(Programa, StartsWithTheLocalTablesWhenNoOracleAliasIsConfigured) {
    arrancar();
    EXPECT_EQ(FrmLindqual->windowTitle(), "Lindqual");
    EXPECT_EQ(ui::Application::title(), "Lindqual");
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName()); // no suffix
    EXPECT_EQ(FrmLindqual->CmbBoxAlias->count(), 0);
    EXPECT_EQ(FrmLindqual->CmbBoxAlias->currentText(), "");
    EXPECT_EQ(FrmLindqual->CmbBoxAlias->itemIndex(), -1);
    EXPECT_EQ(FrmLindqual->LstBoxTablas->items(),
              (QStringList{QStringLiteral("CLIENTES"), QStringLiteral("EMPLEADOS")}));
    EXPECT_EQ(FrmLindqual->LstBoxTablas->itemIndex(), 0);
    EXPECT_EQ(FrmLindqual->CmbBoxEjecutable->currentText(), "sqlldr");
    EXPECT_EQ(FrmLindqual->pos(), QPoint(220, 126));
    EXPECT_EQ(FrmLindqual->size(), QSize(590, 442));
    EXPECT_EQ(FrmDirectorio->DrcLstBoxDirectorio->directory(), ruta("").chopped(1));
}

TEST_F(Programa, AFirstStartWithoutConfigurationOrDatabaseListsNothingAndCreatesNothing) {
    TempDir vacio;
    WorkingDirectory aqui(vacio.path());
    useConfig("");
    arrancar();
    EXPECT_EQ(FrmLindqual->LstBoxTablas->count(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(vacio.path()));
    DestruirInstancias();

    // With a local.sqlite in the working directory, that is what the table list shows.
    createSqliteDatabase(vacio / "local.sqlite", "CREATE TABLE PROPIA (A INT);");
    arrancar();
    EXPECT_EQ(FrmLindqual->LstBoxTablas->items(), QStringList{QStringLiteral("PROPIA")});
}

TEST_F(Programa, StartsOnTheFirstOracleAliasWithItsFirstTable) {
    const FakeClient& fake = seedFakeOracle();
    useConfig(std::string("[ENGINE]\nORACLE CLIENT = ") + FakeClient::path() + "\n" +
              fakeOracleAliases());
    whenModal([](QWidget* login) {
        auto* password = login->findChild<QLineEdit*>(QStringLiteral("password"));
        ASSERT_NE(password, nullptr);
        QTest::keyClicks(password, QStringLiteral("tiger"));
        QTest::keyClick(password, Qt::Key_Return);
    });
    arrancar();
    EXPECT_EQ(FrmLindqual->CmbBoxAlias->count(), 3);
    EXPECT_EQ(FrmLindqual->CmbBoxAlias->itemIndex(), 0);
    EXPECT_EQ(FrmLindqual->CmbBoxAlias->currentText(), "PRODUCCION");
    const QStringList tablas{QStringLiteral("EMP"), QStringLiteral("HR.Centros de Coste"),
                             QStringLiteral("HR.DEPARTMENTS"), QStringLiteral("Mixed Case"),
                             QStringLiteral("SYS.OBJ$")};
    EXPECT_EQ(FrmLindqual->LstBoxTablas->items(), tablas);
    EXPECT_EQ(FrmLindqual->LstBoxTablas->itemIndex(), 0);
    EXPECT_EQ(FrmLindqual->CmbBoxEjecutable->currentText(), "sqlldr");

    // Every keystroke in the alias box lists the selected item's alias again, never the text.
    fake.dropTable("SCOTT", "EMP");
    QTest::keyClick(FrmLindqual->CmbBoxAlias->lineEdit(), Qt::Key_X);
    EXPECT_EQ(FrmLindqual->LstBoxTablas->items(), tablas.mid(1));
    EXPECT_EQ(FrmLindqual->LstBoxTablas->itemIndex(), -1);
    fake.addColumn("SCOTT", "BONUS", "ENAME", "VARCHAR2(10)");
    QTest::keyClick(FrmLindqual->CmbBoxAlias->lineEdit(), Qt::Key_Y);
    EXPECT_EQ(FrmLindqual->LstBoxTablas->items(),
              QStringList{QStringLiteral("BONUS")} + tablas.mid(1));
    EXPECT_EQ(fake.logons(), 1);
}

TEST_F(Programa, TheWholeRoadWritesBothFilesAndFollowsTheTableSelectedAtGenerar) {
    writeFile(m_dir / "emple.txt", "1;ANA;2020-01-01\n");
    arrancar();
    FrmLindqual->LstBoxTablas->setItemIndex(1); // EMPLEADOS

    whenModal([this](QWidget* ventana) {
        auto* dialogo = qobject_cast<QFileDialog*>(ventana);
        ASSERT_NE(dialogo, nullptr);
        dialogo->setDirectory(ruta(""));
        dialogo->selectFile(QStringLiteral("emple.txt"));
        static_cast<QDialog*>(dialogo)->accept();
    });
    QTest::mouseClick(FrmLindqual->BitBtnArchivoPlano, Qt::LeftButton);
    EXPECT_EQ(FrmLindqual->LblArchivoPlano->caption(), ruta("emple.txt"));

    elegirDirectorio(ruta("salida"));
    EXPECT_EQ(FrmLindqual->LblArchivoDeControl->caption(), ruta("salida/EMPLEADOS.ctl"));

    whenModal([](QWidget* ventana) {
        ASSERT_EQ(ventana, FrmFmtFecha);
        FrmFmtFecha->RadGrpOrden->setItemIndex(0); // DMA
        FrmFmtFecha->ChkBoxCeroDia->setChecked(true);
        FrmFmtFecha->ChkBoxCeroMes->setChecked(true);
        FrmFmtFecha->ChkBoxCuatroYear->setChecked(true);
        FrmFmtFecha->ChkBoxSeparador->setChecked(true);
        FrmFmtFecha->RadBtnSlash->setChecked(true);
        FrmFmtFecha->BitBtnOk->click();
    });
    QTest::mouseClick(FrmLindqual->BtnFormatoFecha, Qt::LeftButton);
    EXPECT_EQ(FrmLindqual->EdtFormatoFecha->text(), "DD/MM/YYYY");

    FrmLindqual->RadGrpTerminador->setItemIndex(3);
    FrmLindqual->ChkBoxIncluirOptionally->setChecked(false);
    FrmLindqual->CmbBoxEjecutable->setItemIndex(1);
    FrmLindqual->EdtServidor->setText(QStringLiteral("dbhost/ORCL"));
    QTest::keyClicks(FrmLindqual->EdtUsuario, QStringLiteral("SCOTT"));
    QTest::keyClicks(FrmLindqual->EdtPassword, QStringLiteral("tiger"));

    QString titulo;
    EXPECT_EQ(
        messageShownBy([] { QTest::mouseClick(FrmLindqual->BitBtnOk, Qt::LeftButton); }, &titulo),
        "Archivos generados");
    EXPECT_EQ(titulo, "Lindqual");
    const std::string control =
        conFinDeLinea("LOAD DATA\nINFILE \"" + m_dir / "emple.txt" +
                      "\"\nINTO TABLE EMPLEADOS APPEND\nFIELDS TERMINATED BY \"\t\"\n(\n"
                      "        CODIGO,\n        NOMBRE,\n"
                      "        INGRESO   DATE \"DD/MM/YYYY\"  )\n");
    EXPECT_EQ(readFile(m_dir / "salida/EMPLEADOS.ctl"), control);
    EXPECT_EQ(readFile(m_dir / ("salida/EMPLEADOS" + extension)),
              lineaDeBatch("sqlldr73 errors=32000 userid=SCOTT/tiger@dbhost/ORCL "
                            "control=EMPLEADOS.ctl log=EMPLEADOS.log\n"));

    // Another table: the batch follows it, the control file keeps the path chosen before.
    FrmLindqual->LstBoxTablas->setItemIndex(0); // CLIENTES
    messageShownBy([] { QTest::mouseClick(FrmLindqual->BitBtnOk, Qt::LeftButton); });
    EXPECT_EQ(FrmLindqual->LblArchivoDeControl->caption(), ruta("salida/EMPLEADOS.ctl"));
    EXPECT_NE(readFile(m_dir / "salida/EMPLEADOS.ctl").find("INTO TABLE CLIENTES APPEND"),
              std::string::npos);
    EXPECT_EQ(readFile(m_dir / ("salida/CLIENTES" + extension)),
              lineaDeBatch("sqlldr73 errors=32000 userid=SCOTT/tiger@dbhost/ORCL "
                            "control=CLIENTES.ctl log=CLIENTES.log\n"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "salida/CLIENTES.ctl"));
}

TEST_F(Programa, GenerarWithNothingChosenNamesTheFlatFileFirst) {
    arrancar();
    EXPECT_EQ(messageShownBy([] { QTest::mouseClick(FrmLindqual->BitBtnOk, Qt::LeftButton); }),
              u8"Archivo Plano Inválido.");

    EXPECT_TRUE(FrmLindqual->isVisible());
}

TEST_F(Programa, ChoosingWithoutATableShowsListIndexOutOfBounds) {
    arrancar();
    FrmLindqual->LblArchivoDeControl->setCaption(QStringLiteral("antes"));
    FrmLindqual->LstBoxTablas->setItemIndex(-1);
    QString texto;
    whenModal([&texto](QWidget* ventana) {
        ASSERT_EQ(ventana, FrmDirectorio);
        answerMessageBox(nullptr, &texto);
        FrmDirectorio->BitBtnOk->click();
    });
    QTest::mouseClick(FrmLindqual->BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !texto.isEmpty(); }, 2000));
    EXPECT_EQ(texto, "List index out of bounds.");
    EXPECT_EQ(FrmLindqual->LblArchivoDeControl->caption(), "antes");
}

TEST_F(Programa, TheDateFieldChangesOnlyThroughTheDialogsOk) {
    arrancar();
    EXPECT_FALSE(FrmLindqual->EdtFormatoFecha->isEnabled());
    QTest::keyClicks(FrmLindqual->EdtFormatoFecha, QStringLiteral("XX"));
    EXPECT_EQ(FrmLindqual->EdtFormatoFecha->text(), "DD MM YYYY");
    whenModal([](QWidget*) { FrmFmtFecha->BitBtnCancel->click(); });
    QTest::mouseClick(FrmLindqual->BtnFormatoFecha, Qt::LeftButton);
    EXPECT_EQ(FrmLindqual->EdtFormatoFecha->text(), "DD MM YYYY");
    whenModal([](QWidget*) { FrmFmtFecha->close(); });
    QTest::mouseClick(FrmLindqual->BtnFormatoFecha, Qt::LeftButton);
    EXPECT_EQ(FrmLindqual->EdtFormatoFecha->text(), "DD MM YYYY");
    whenModal([](QWidget*) { FrmFmtFecha->BitBtnOk->click(); });
    QTest::mouseClick(FrmLindqual->BtnFormatoFecha, Qt::LeftButton);
    EXPECT_EQ(FrmLindqual->EdtFormatoFecha->text(), "YYMD");
}

TEST_F(Programa, EnterGeneratesFromTheFieldsAndPressesAFocusedButtonEscDoesNothing) {
    arrancar();
    for (QWidget* campo : std::initializer_list<QWidget*>{
             FrmLindqual->EdtUsuario, FrmLindqual->EdtServidor, FrmLindqual->EdtPassword,
             FrmLindqual->LstBoxTablas, FrmLindqual->RadGrpTerminador->button(2),
             FrmLindqual->ChkBoxIncluirOptionally}) {
        campo->setFocus();
        EXPECT_EQ(messageShownBy([campo] { QTest::keyClick(campo, Qt::Key_Return); }),
                  u8"Archivo Plano Inválido.")
            << campo->objectName().toStdString();
    }

    bool abierto = false;
    whenModal([&abierto](QWidget* ventana) {
        abierto = ventana == FrmFmtFecha;
        ventana->close();
    });
    FrmLindqual->BtnFormatoFecha->setFocus();
    QTest::keyClick(FrmLindqual->BtnFormatoFecha, Qt::Key_Return);
    EXPECT_TRUE(abierto);

    QTest::keyClick(FrmLindqual->EdtUsuario, Qt::Key_Escape);
    QTest::qWait(10);
    EXPECT_TRUE(FrmLindqual->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Programa, SalirAndTheTitleBarEndTheProgram) {
    QTimer::singleShot(0, [] { FrmLindqual->BitBtn1->click(); });
    EXPECT_EQ(EjecutarLindqual(), 0);
    EXPECT_EQ(FrmLindqual, nullptr);

    QTimer::singleShot(0, [] { FrmLindqual->close(); });
    EXPECT_EQ(EjecutarLindqual(), 0);
    EXPECT_EQ(DtmLindqual, nullptr);
}

TEST_F(Programa, TheWindowsControlsStandWhereTheyBelong) {
    arrancar();
    struct Control {
        const char* nombre;
        QRect lugar; // an empty size: the control sizes itself to its caption
        const char* texto;
    };
    const Control controles[] = {
        {"LblAlias", {2, 7, 0, 0}, "Alias de Oracle"},
        {"CmbBoxAlias", {2, 21, 239, 21}, nullptr},
        {"LstBoxTablas", {2, 47, 239, 386}, nullptr},
        {"BitBtnOk", {338, 405, 75, 25}, "Generar"},
        {"BitBtn1", {448, 408, 75, 25}, "Salir"},
        {"GroupBox1", {248, 8, 329, 241}, " Archivo de Control "},
        {"LblArchivoPlano1", {10, 16, 0, 0}, "Archivo Plano"},
        {"BitBtnArchivoPlano", {10, 31, 71, 25}, "Archivo"},
        {"LblArchivoPlano", {85, 36, 0, 0}, " "},
        {"BtnFormatoFecha", {8, 64, 113, 25}, "Formato de Fecha"},
        {"EdtFormatoFecha", {128, 64, 121, 21}, "DD MM YYYY"},
        {"RadGrpTerminador", {8, 96, 241, 57}, " Terminador de Campos "},
        {"ChkBoxIncluirOptionally", {16, 160, 305, 17}, "Incluir OPTIONALLY ENCLOSED BY '\"'"},
        {"Label1", {10, 192, 0, 0}, "Archivo de Control"},
        {"BitBtn2", {10, 208, 71, 25}, "Archivo"},
        {"LblArchivoDeControl", {85, 212, 0, 0}, " "},
        {"GroupBox2", {256, 256, 321, 137}, " Archivo batch "},
        {"Label3", {8, 16, 0, 0}, "Ejecutable"},
        {"CmbBoxEjecutable", {8, 32, 113, 21}, "sqlldr"},
        {"Label2", {136, 16, 0, 0}, "Servidor"},
        {"EdtServidor", {136, 32, 113, 21}, "ORCL"},
        {"Label4", {8, 56, 0, 0}, "Usuario"},
        {"EdtUsuario", {8, 72, 113, 21}, ""},
        {"Label5", {136, 56, 0, 0}, "Password"},
        {"EdtPassword", {136, 72, 121, 21}, ""},
    };
    for (const auto& c : controles) {
        auto* control = FrmLindqual->findChild<QWidget*>(QString::fromLatin1(c.nombre));
        ASSERT_NE(control, nullptr) << c.nombre;
        if (c.lugar.size().isEmpty())
            EXPECT_EQ(control->pos(), c.lugar.topLeft()) << c.nombre;
        else
            EXPECT_EQ(control->geometry(), c.lugar) << c.nombre;
        if (!c.texto)
            continue;
        QString texto;
        if (auto* l = qobject_cast<QLabel*>(control))
            texto = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(control))
            texto = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(control))
            texto = g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(control))
            texto = e->text();
        else if (auto* cb = qobject_cast<QComboBox*>(control))
            texto = cb->currentText();
        EXPECT_EQ(texto, QString::fromUtf8(c.texto)) << c.nombre;
    }
    EXPECT_EQ(FrmLindqual->EdtPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(FrmLindqual->ChkBoxIncluirOptionally->isChecked());
    EXPECT_EQ(FrmLindqual->RadGrpTerminador->itemIndex(), 0);
    QStringList terminadores;
    for (int i = 0; i < FrmLindqual->RadGrpTerminador->count(); ++i)
        terminadores.append(FrmLindqual->RadGrpTerminador->button(i)->text());
    EXPECT_EQ(terminadores, (QStringList{QStringLiteral("Punto y coma"), QStringLiteral("Coma"),
                                         QStringLiteral("Espacio"), QStringLiteral("Tabulador")}));
    EXPECT_EQ(FrmLindqual->CmbBoxEjecutable->count(), 2);
    EXPECT_EQ(FrmLindqual->CmbBoxEjecutable->itemText(1), "sqlldr73");
    EXPECT_TRUE(FrmLindqual->BitBtnOk->isDefault());

    // Tab walks the controls in the window's order, skipping the disabled date field.
    QWidget* orden[] = {FrmLindqual->CmbBoxAlias->lineEdit(),
                        FrmLindqual->LstBoxTablas,
                        FrmLindqual->BitBtnOk,
                        FrmLindqual->BitBtn1,
                        FrmLindqual->BitBtnArchivoPlano,
                        FrmLindqual->RadGrpTerminador->button(0),
                        FrmLindqual->BtnFormatoFecha,
                        FrmLindqual->BitBtn2,
                        FrmLindqual->ChkBoxIncluirOptionally,
                        FrmLindqual->CmbBoxEjecutable,
                        FrmLindqual->EdtServidor,
                        FrmLindqual->EdtUsuario,
                        FrmLindqual->EdtPassword};
    FrmLindqual->activateWindow();
    for (int seleccionado : {0, 3}) {
        // The terminator group is entered at its selected button.
        FrmLindqual->RadGrpTerminador->setItemIndex(seleccionado);
        orden[5] = FrmLindqual->RadGrpTerminador->button(seleccionado);
        FrmLindqual->CmbBoxAlias->setFocus();
        for (std::size_t i = 1; i < std::size(orden); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), orden[i])
                << i << " " << QApplication::focusWidget()->objectName().toStdString();
        }
    }
}

TEST_F(Programa, CaptionsAreWholeClearOfTheGroupFramesAndSpokenWithTheirFields) {
    arrancar();
    expectCaptionsWhole(FrmLindqual);
    expectGroupCaptionsClear(FrmLindqual);
    const std::pair<QWidget*, const char*> campos[] = {
        {FrmLindqual->CmbBoxAlias, "Alias de Oracle"},
        {FrmLindqual->EdtFormatoFecha, "Formato de Fecha"},
        {FrmLindqual->RadGrpTerminador, "Terminador de Campos"},
        {FrmLindqual->CmbBoxEjecutable, "Ejecutable"},
        {FrmLindqual->EdtServidor, "Servidor"},
        {FrmLindqual->EdtUsuario, "Usuario"},
        {FrmLindqual->EdtPassword, "Password"},
    };
    for (const auto& [campo, nombre] : campos)
        EXPECT_EQ(spokenName(campo), QString::fromUtf8(nombre))
            << campo->objectName().toStdString();
}

TEST_F(Programa, AFailureAtShowIsShownAndTheWindowStillOpens) {
    useConfig("this is not an engine configuration\n");
    QString texto;
    answerMessageBox(nullptr, &texto);
    arrancar();
    EXPECT_TRUE(texto.startsWith(
        "An error occurred while attempting to initialize the database engine (error $2108): "))
        << texto.toStdString();
    EXPECT_TRUE(FrmLindqual->isVisible());
    EXPECT_EQ(FrmLindqual->CmbBoxAlias->count(), 0);
    EXPECT_EQ(FrmLindqual->LstBoxTablas->count(), 0);
}

TEST_F(Programa, CancellingTheDialogsChangesNothing) {
    arrancar();
    whenModal([](QWidget* ventana) { qobject_cast<QDialog*>(ventana)->reject(); });
    QTest::mouseClick(FrmLindqual->BitBtnArchivoPlano, Qt::LeftButton);
    EXPECT_EQ(FrmLindqual->LblArchivoPlano->caption(), " ");

    // Closing the chooser by its title bar after moving keeps the path but moves the directory.
    whenModal([this](QWidget*) {
        FrmDirectorio->DrcLstBoxDirectorio->setDirectory(ruta("salida"));
        FrmDirectorio->close();
    });
    QTest::mouseClick(FrmLindqual->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(FrmLindqual->LblArchivoDeControl->caption(), " ");
    EXPECT_EQ(FrmDirectorio->DrcLstBoxDirectorio->directory(), ruta("salida"));
}
