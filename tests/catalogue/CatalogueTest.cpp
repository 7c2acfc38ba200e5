#include "catalogue/DtLindqual.h"
#include "database/DatabaseError.h"
#include "forms/ULindqual.h"
#include "support/EngineTest.h"
#include "support/Modal.h"
#include "support/SqliteFile.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

class Catalogo : public EngineTest {
protected:
    void SetUp() override {
        DtmLindqual = &m_dtm;
        FrmLindqual = &m_frm;
        createSqliteDatabase(localDatabase(),
                             "CREATE TABLE empleados (A INT); CREATE TABLE Zeta (A INT);"
                             u8"CREATE TABLE Área (A INT); CREATE TABLE BETA (A INT);");
        createSqliteDatabase(m_dir / "otra.sqlite", "CREATE TABLE OTRA (A INT);");
        useConfig(engineSection() + "[PRUEBAS]\nTYPE = STANDARD\nPATH = " + m_dir / "otra.sqlite" +
                  "\n[ROTA]\nTYPE = STANDARD\nPATH = " + m_dir / "falta.sqlite" + "\n");
    }
    void TearDown() override {
        EngineTest::TearDown();
        FrmLindqual = nullptr;
        DtmLindqual = nullptr;
    }
    QStringList alias() const {
        QStringList items;
        for (int i = 0; i < m_frm.CmbBoxAlias->count(); ++i)
            items.append(m_frm.CmbBoxAlias->itemText(i));
        return items;
    }

    TDtmLindqual m_dtm;
    TFrmLindqual m_frm;
};

} // namespace

TEST_F(Catalogo, WithoutOracleAliasesTheEmptyNameListsTheLocalTablesSorted) {
    // Sorted as a Spanish reader expects: accents and case do not move a name to the end.
    const QLocale previo;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    m_dtm.CargarAlias();
    EXPECT_EQ(m_frm.CmbBoxAlias->count(), 0);
    EXPECT_EQ(m_frm.CmbBoxAlias->itemIndex(), -1);
    m_dtm.CargarTablas();
    EXPECT_EQ(m_frm.LstBoxTablas->items(),
              (QStringList{QStringLiteral("Área"), QStringLiteral("BETA"),
                           QStringLiteral("empleados"), QStringLiteral("Zeta")}));
    EXPECT_EQ(m_frm.LstBoxTablas->itemIndex(), -1);
    QLocale::setDefault(previo);
}

TEST_F(Catalogo, OnlyAliasesWhoseDriverIsExactlyOracleInTheirOrder) {
    useConfig("[ZETA]\nTYPE = ORACLE\n[menor]\nTYPE = oracle\n[LOCAL]\nTYPE = STANDARD\n"
              "[ALFA]\nTYPE = ORACLE\n[OTRO]\nTYPE = PARADOX\n");
    m_frm.CmbBoxAlias->addItem(QStringLiteral("ya estaba"));
    m_dtm.CargarAlias();
    EXPECT_EQ(alias(), (QStringList{QStringLiteral("ya estaba"), QStringLiteral("ZETA"),
                                    QStringLiteral("ALFA")}));
}

TEST_F(Catalogo, AnEngineThatCannotStartLeavesTheBoxEmpty) {
    useConfig("not an ini file\n");
    EXPECT_THROW(m_dtm.CargarAlias(), database::DatabaseError);
    EXPECT_EQ(m_frm.CmbBoxAlias->count(), 0);
}

TEST_F(Catalogo, TheSelectedItemsAliasIsListedNeverTheTypedText) {
    m_frm.CmbBoxAlias->addItems({QStringLiteral("PRUEBAS"), QStringLiteral("ROTA")});
    m_frm.CmbBoxAlias->setItemIndex(0);
    m_frm.CmbBoxAlias->setEditText(QStringLiteral("ROTA"));
    m_dtm.CargarTablas();
    EXPECT_EQ(m_frm.LstBoxTablas->items(), QStringList{QStringLiteral("OTRA")});
}

TEST_F(Catalogo, AFailedListingEmptiesTheListAndRestoresTheCursorFirst) {
    m_dtm.CargarTablas();
    m_frm.CmbBoxAlias->addItems({QStringLiteral("ROTA")});
    m_frm.CmbBoxAlias->setItemIndex(0);
    bool cursorNormalAlMostrar = false;
    QString texto;
    whenModal([&](QWidget* caja) {
        cursorNormalAlMostrar = QGuiApplication::overrideCursor() == nullptr;
        texto = qobject_cast<QMessageBox*>(caja)->text();
        caja->close();
    });
    emit m_frm.CmbBoxAlias->changed();
    EXPECT_TRUE(cursorNormalAlMostrar);
    EXPECT_EQ(texto,
              QString::fromStdString("Database file not found: " + m_dir / "falta.sqlite" +
                                     " (PATH, line 8 of " + m_dir.path() + "/dbengine.ini)."));
    EXPECT_EQ(m_frm.LstBoxTablas->count(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Catalogo, TheOpenDialogOffersItsFiltersAndReturnsTheFullPath) {
    writeFile(m_dir / "datos.txt", "1;2\n");
    QStringList filtros;
    QString preseleccionado;
    whenModal([&](QWidget* ventana) {
        auto* dialogo = qobject_cast<QFileDialog*>(ventana);
        ASSERT_NE(dialogo, nullptr);
        filtros = dialogo->nameFilters();
        preseleccionado = dialogo->selectedNameFilter();
        EXPECT_EQ(dialogo->fileMode(), QFileDialog::ExistingFile);
        dialogo->setDirectory(QString::fromStdString(m_dir.path()));
        dialogo->selectFile(QStringLiteral("datos.txt"));
        static_cast<QDialog*>(dialogo)->accept();
    });
    ASSERT_TRUE(m_dtm.OpnDlgArchivo.execute());
    EXPECT_EQ(filtros, (QStringList{QStringLiteral("Archivo de Texto (*.txt)"),
                                    QStringLiteral("Archivo de Errores (*.bad)"),
                                    QStringLiteral("Todos los archivos (*.*)")}));
    EXPECT_EQ(preseleccionado, filtros.first());
    EXPECT_EQ(m_dtm.OpnDlgArchivo.fileName(), QString::fromStdString(m_dir / "datos.txt"));

    whenModal([](QWidget* ventana) { qobject_cast<QDialog*>(ventana)->reject(); });
    EXPECT_FALSE(m_dtm.OpnDlgArchivo.execute());
}
