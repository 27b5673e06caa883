#include "filebytes.h"
#include "files/workbook.h"
#include "workbookparts.h"

#include <QTemporaryDir>
#include <QtTest>

using tilgora::Cell;

// The workbook writer on its own: what it does with cells no window makes today.
class WorkbookTest : public QObject {
    Q_OBJECT

  private slots:
    // Names a workbook takes from titles.
    void sheetNames() {
        const std::vector<std::string> names = files::SheetNames(
            {"Jahre", "jahre", "a/b:c*d?e[f]g\\h", std::string(40, 'x'), std::string(40, 'x'),
             "Übersicht", "ÜBERSICHT", "'zitiert'", "", std::string(30, 'y') + "'"});
        const std::vector<std::string> want{"Jahre",
                                            "jahre (2)",
                                            "a_b_c_d_e_f_g_h",
                                            std::string(31, 'x'),
                                            std::string(27, 'x') + " (2)",
                                            "Übersicht",
                                            "ÜBERSICHT (2)",
                                            "_zitiert_",
                                            "Tabelle",
                                            std::string(30, 'y') + "_"};
        QCOMPARE(names, want);
    }

    // A text longer than a cell takes is cut, not refused; a percentage the text of which
    // is no plain number stays a text; a name the library refuses fails the whole write.
    void unusualCells() {
        QTemporaryDir dir;
        const QString path = dir.filePath("mappe.xlsx");
        files::Sheet sheet{"Blatt", {}, 0, 1, 1};
        sheet.rows.push_back({"Name", "Zins"});
        sheet.rows.push_back({std::string(40000, 'n'), Cell::Percent(1e-20L, -1)});
        QVERIFY(files::WriteWorkbook(path, {sheet}, {"Titel", {}}, false));
        const QByteArray strings = WorkbookPart(path, "xl/sharedStrings.xml");
        QVERIFY(strings.contains(QByteArray(32767, 'n') + "</t>"));
        QVERIFY(strings.contains("<t>1E-20 %</t>"));

        WriteBytes(path, "earlier file");
        QVERIFY(!files::WriteWorkbook(path, {}, {"Titel", {}}, false));
        sheet.name = "a:b";
        QVERIFY(!files::WriteWorkbook(path, {sheet}, {"Titel", {}}, false));
        QCOMPARE(FileBytes(path), QByteArray("earlier file"));
    }

    // Only a workbook whose sheets and strings end as they must counts as whole.
    void completeness() {
        QTemporaryDir dir;
        const QString path = dir.filePath("mappe.xlsx");
        files::Sheet sheet{"Blatt", {{"Text", Cell::Money(123456)}}, -1, 0, -1};
        QVERIFY(files::WriteWorkbook(path, {sheet}, {"Titel", {}}, false));
        QVERIFY(files::WorkbookComplete(path));
        QByteArray bytes = FileBytes(path);
        WriteBytes(path, bytes.left(bytes.size() / 2));
        QVERIFY(!files::WorkbookComplete(path));
        WriteBytes(path, "no zip at all");
        QVERIFY(!files::WorkbookComplete(path));
    }
};

QTEST_MAIN(WorkbookTest)
#include "workbook_test.moc"
