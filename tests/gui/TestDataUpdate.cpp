// The bank upgrade window driven by its controls: the extraction, the grid, the row view, the pop-up menu
// and storing a range.
#include "core/store/DrvHelper.h"
#include "core/upgrade/QuestionListExtraction.h"
#include "manage/DataUpdateFrm.h"
#include "tests/gui/ManageTestSupport.h"

#include <QHeaderView>

namespace {

// Every helper and test reaches the window through this global, so all lookups go to the one
// instance that openUpgradeWindow shows.
TFrmDataUpdate* window() {
    return FrmDataUpdate;
}

// Reads the fixture as UTF-8. If the file cannot be opened it returns an empty string, so a
// missing fixture shows up later as failed comparisons on an empty grid rather than here.
QString fixturePage() {
    QFile file(QStringLiteral(OSTREL_FIXTURE_DIR "/upgrade/question-list.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What the grid shows: the header and the texts of the visible rows of one column.
QStringList shownColumn(int column) {
    QStringList texts;
    // Reads the view's model, not the window's Cells. Only the model's rows are listed: grid row 0
    // stays out, and so does any row past the count the model reports.
    QAbstractItemModel* model = Find<QTableView>(window(), "sg")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Rows are numbered as in the window's Cells, where row 0 is the header and the first data row is
// 1. So grid row n is model row n − 1; for example, cellRect(4, c) measures model row 3.
QRect cellRect(int row, int column) {
    QAbstractItemModel* model = Find<QTableView>(window(), "sg")->model();
    return Find<QTableView>(window(), "sg")->visualRect(model->index(row - 1, column));
}

// Scrolls the cell into view before measuring it, so the centre lies inside the viewport. The
// click goes to the viewport because that is where an item view takes its mouse events.
void clickCell(int row, int column) {
    Find<QTableView>(window(), "sg")
        ->scrollTo(Find<QTableView>(window(), "sg")->model()->index(row - 1, column));
    QTest::mouseClick(Find<QTableView>(window(), "sg")->viewport(), Qt::LeftButton, {},
                      cellRect(row, column).center());
}

// Returns null when the data manager cannot be opened or when btnUpdateTest did not bring the
// window up. Each test can then stop on QVERIFY(session) before touching any control.
std::unique_ptr<GuiSession> openUpgradeWindow() {
    auto session = OpenDataManager();
    if (!session)
        return nullptr;
    Click(Find<QPushButton>(FrmDataManager, "btnUpdateTest"));
    return window()->isVisible() ? std::move(session) : nullptr;
}

// Pastes the fixture into memHtml and runs btnAnalysis, the same path a user takes. The tests that
// follow expect five extracted questions and a trailing empty row.
void extractFixturePage() {
    Find<QPlainTextEdit>(window(), "memHtml")->setPlainText(fixturePage());
    Click(Find<QPushButton>(window(), "btnAnalysis"));
}

} // namespace

// Each private slot is one Qt Test case run against the upgrade window; init runs before every
// one.
class TestDataUpdate : public QObject {
    Q_OBJECT
  private slots:
    // Clears the dialog log so each test's comparisons on Dialogs::Shown see only the messages it
    // caused itself.
    void init() { Dialogs::Shown().clear(); }

    void opensMaximisedWithItsControls() {
        auto session = openUpgradeWindow();
        QVERIFY(session);
        QCOMPARE(window()->windowTitle(), QString("题库升级（增加）窗口"));
        QVERIFY(window()->windowState() & Qt::WindowMaximized);
        // The page shown at opening is subject four, while the first tab is subject one.
        QCOMPARE(Find<QTabWidget>(window(), "PageControl1")
                     ->tabText(Find<QTabWidget>(window(), "PageControl1")->currentIndex()),
                 QString("科目四"));
        QCOMPARE(Find<QTabWidget>(window(), "PageControl1")->tabText(0), QString("科目一"));
        QCOMPARE(Find<QComboBox>(window(), "cbKm1")->count(), 4);
        QCOMPARE(Find<QComboBox>(window(), "cbKm1")->currentText(),
                 QString("一、道路交通安全法律、法规和规章"));
        QCOMPARE(Find<QComboBox>(window(), "cbKm4")->count(), 7);
        QCOMPARE(Find<QComboBox>(window(), "cbKm4")->itemText(6),
                 QString("七、交通事故救护及常见危化品处置常识"));
        QCOMPARE(Find<QPushButton>(window(), "btnSaveKm4")->text(), QString("保存科目四"));
        QVERIFY(Find<QPushButton>(window(), "btnAnalysis")->text().startsWith("分析HTML（"));
        QVERIFY(Find<QPushButton>(window(), "btnAnalysis")->text().endsWith("）"));
        QCOMPARE(Find<QPushButton>(window(), "sButton2")->text(), QString("清空mem和sg"));
        QCOMPARE(Find<QPushButton>(window(), "btnMsg")->text(), QString("0"));
        QHeaderView* header = Find<QTableView>(window(), "sg")->horizontalHeader();
        QStringList headers;
        // Header texts and column widths are both checked for all 10 columns against the shared
        // tables in the test support.
        for (int c = 0; c < 10; ++c) {
            headers << Find<QTableView>(window(), "sg")->model()->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(Find<QTableView>(window(), "sg")->columnWidth(c), UpgradeColumnWidths()[c]);
        }
        QCOMPARE(headers, UpgradeHeader());
        QVERIFY(header->isVisible());
        QCOMPARE(QStringList({Find<QAction>(window(), "menuNLine")->text(),
                              Find<QAction>(window(), "menuFirstLine")->text(),
                              Find<QAction>(window(), "menuLastLine")->text()}),
                 QStringList({"转到第 n 行", "转到第一行", "转到最后一行"}));
        // the parts sit top to bottom: pages, the page source, the row view, the grid
        QVERIFY(Find<QTabWidget>(window(), "PageControl1")->geometry().bottom() <
                Find<QPlainTextEdit>(window(), "memHtml")->geometry().top());
        QVERIFY(Find<QPlainTextEdit>(window(), "memHtml")->geometry().bottom() <
                Find<QPlainTextEdit>(window(), "memView")->geometry().top());
        QVERIFY(Find<QPlainTextEdit>(window(), "memView")->geometry().bottom() <
                Find<QTableView>(window(), "sg")->geometry().top());
        // Every visible button must show its whole text. The failure message names the control's
        // object name.
        for (QWidget* control : window()->findChildren<QAbstractButton*>())
            if (control->isVisible())
                QVERIFY2(TextFits(control), qPrintable(control->objectName()));
    }

    void headerIsWrittenAtEveryShowing() {
        auto session = openUpgradeWindow();
        QVERIFY(session);
        // Cells takes (column, row), the reverse of the model's index(row, column). SetCell(2, 0,
        // …) overwrites the header of column 2.
        window()->Cells.SetCell(2, 0, "changed");
        window()->hide();
        window()->show();
        // Hiding and showing again rewrites the header, so "changed" is replaced by the header
        // text.
        QCOMPARE(window()->Cells.Cell(2, 0), QString("2提问"));
    }

    // The fixture page (judge, choice, judge, choice, judge) through the window.
    void extractsAndShowsARow() {
        auto session = openUpgradeWindow();
        QVERIFY(session);
        extractFixturePage();
        // btnMsg shows how many questions the extraction found.
        QCOMPARE(Find<QPushButton>(window(), "btnMsg")->text(), QString("5"));
        // Six model rows: the five questions and one empty row after them.
        QCOMPARE(shownColumn(kColNumber), QStringList({"1", "2", "3", "4", "5", ""}));
        // Option B is empty on the three judge questions, in rows 1, 3 and 5.
        QCOMPARE(shownColumn(kColOptionB), QStringList({"", "人行横道", "", "超速50%以上", "", ""}));
        QCOMPARE(shownColumn(kColAnswer), QStringList({"对", "C", "错", "AB", "对", ""}));
        // Selecting grid row 4 fills memView with that row's fields, one labelled line each. Empty
        // fields keep their label with nothing after it.
        clickCell(4, kColQuestion);
        QCOMPARE(Find<QPlainTextEdit>(window(), "memView")->toPlainText().split('\n'),
                 QStringList({"【序号】 4", "【题号】 4", "【提问】 以下哪些行为会被记12分？",
                              "【选项A】 饮酒后驾驶", "【选项B】 超速50%以上", "【选项C】 闯红灯",
                              "【选项D】 不按规定避让校车", "【答案】 AB", "【分析】 ", "【图片名称】 "}));
        QVERIFY(Find<QPushButton>(window(), "btnAnalysis")->isEnabled());
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    // Typing into a cell changes the grid's cell; rows beyond the count show when it covers them.
    void editableGridAndHiddenRows() {
        auto session = openUpgradeWindow();
        QVERIFY(session);
        extractFixturePage();
        clickCell(2, kColAnalysis);
        // F2 opens an editor on the current cell. After it the focus widget must be that editor,
        // which sits inside the table.
        QTest::keyClick(Find<QTableView>(window(), "sg"), Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && Find<QTableView>(window(), "sg")->isAncestorOf(editor));
        TypeText(editor, "手写分析");
        QTest::keyClick(editor, Qt::Key_Return);
        // the view commits the editor's text through a queued call
        QTRY_COMPARE(window()->Cells.Cell(kColAnalysis, 2), QString("手写分析"));

        // Grid row 9 lies past the six rows the model reports, so the model count stays at 6 and
        // the text is not shown.
        window()->Cells.SetCell(kColPicName, 9, "later.jpg");
        QCOMPARE(Find<QTableView>(window(), "sg")->model()->rowCount(), 6);
        // Once the row count covers it, grid row 9 appears as model row 8, which is entry 8 of
        // shownColumn.
        window()->Cells.SetRowCount(11);
        QCOMPARE(shownColumn(kColPicName).value(8), QString("later.jpg"));
    }

    // What the administrator types into a cell after a double-click sticks, and is what gets stored,
    // whether Enter closed the editor or the store was started with the editor still open.
    void handEditsAreStored_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::newRow("analysis") << int(kColAnalysis) << "Typed by hand: see art. 51" << true;
        QTest::newRow("picture name") << int(kColPicName) << "sign-3.jpg" << true;
        QTest::newRow("question replaced") << int(kColQuestion) << "Edited question?" << true;
        // No Enter here: the editor is still open when the save runs, and the stored value must
        // still be the typed text.
        QTest::newRow("editor still open") << int(kColAnalysis) << "not yet committed" << false;
    }
    void handEditsAreStored() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        auto session = openUpgradeWindow();
        QVERIFY(session);
        extractFixturePage();
        // Model row 2 is grid row 3, the row that cellRect(3, …) measures and that the range 3 to
        // 3 stores.
        Find<QTableView>(window(), "sg")
            ->scrollTo(Find<QTableView>(window(), "sg")->model()->index(2, column));
        QTest::mouseDClick(Find<QTableView>(window(), "sg")->viewport(), Qt::LeftButton, {},
                           cellRect(3, column).center());
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != Find<QTableView>(window(), "sg") &&
                Find<QTableView>(window(), "sg")->isAncestorOf(editor));
        // Ctrl+A selects the cell's existing text, so the typed keys replace it instead of being
        // added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier); // the editor opens on the cell's text
        QTest::keyClicks(editor, typed);
        if (enter) {
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(window()->Cells.Cell(column, 3), typed); // the view commits through a queued call
            QCOMPARE(Find<QTableView>(window(), "sg")->model()->index(2, column).data().toString(), typed);
        }

        // A range of 3 to 3 stores exactly one row, which the message "已存入 1 题" reports.
        Find<QLineEdit>(window(), "edBeginKm4")->setText("3");
        Find<QLineEdit>(window(), "edEndKm4")->setText("3");
        Find<QPushButton>(window(), "btnSaveKm4")->click();
        QCOMPARE(Dialogs::Shown(), QStringList({"info: 已存入 1 题"}));
        // Maps the grid column to the matching column of tb_Test_Km4.
        const QString columnName = column == kColAnalysis  ? "Analysis"
                                   : column == kColPicName ? "PicName"
                                                           : "Question";
        // Ordering by id descending picks the row the save just inserted.
        QCOMPARE(BankValue("select " + columnName + " from tb_Test_Km4 order by id desc limit 1"), typed);
        QCOMPARE(window()->Cells.Cell(column, 3), typed);
    }

    void clearEmptiesTheVisibleRows() {
        auto session = openUpgradeWindow();
        QVERIFY(session);
        extractFixturePage();
        // memView gets text first, so the check after the clear shows that the clear emptied it.
        Find<QPlainTextEdit>(window(), "memView")->setPlainText("x");
        Click(Find<QPushButton>(window(), "sButton2"));
        QVERIFY(Find<QPlainTextEdit>(window(), "memHtml")->toPlainText().isEmpty());
        QVERIFY(Find<QPlainTextEdit>(window(), "memView")->toPlainText().isEmpty());
        // Clearing keeps the six rows and only empties them. Row 0 still holds the header.
        QCOMPARE(Find<QTableView>(window(), "sg")->model()->rowCount(), 6);
        QCOMPARE(shownColumn(kColQuestion), QStringList(6, QString()));
        QCOMPARE(window()->Cells.Row(0), UpgradeHeader());
    }

    // Rows 1 to 3 stored into subject four, chapter 3 (the third item), and the count told.
    void storesARange() {
        auto session = openUpgradeWindow();
        QVERIFY(session);
        extractFixturePage();
        // Index 2 is the third chapter item; the query below checks it is stored as ChapterID 3.
        Find<QComboBox>(window(), "cbKm4")->setCurrentIndex(2);
        Find<QLineEdit>(window(), "edBeginKm4")->setText("1");
        Find<QLineEdit>(window(), "edEndKm4")->setText("3");
        Click(Find<QPushButton>(window(), "btnSaveKm4"));
        QCOMPARE(Dialogs::Shown(), QStringList({"info: 已存入 3 题"}));
        // Only three rows are added, yet the expected count is 4, so the bank must hold one
        // chapter-3 row from before.
        QCOMPARE(BankValue("select count(*) from tb_Test_Km4 where ChapterID = 3"), QString("4"));
        // The newest row is grid row 3, the third question of the fixture.
        QCOMPARE(BankValue("select Question from tb_Test_Km4 order by id desc limit 1"),
                 QString("驾驶人在'实习期'内可以单独驾驶机动车上高速公路行驶。"));
        // The one row with answer C is the second fixture question, and its option C is checked.
        QCOMPARE(BankValue("select OptionC from tb_Test_Km4 where Answer = 'C'"), QString("注意儿童"));
    }

    // A range outside the grid's rows is refused before anything is stored; empty rows are skipped; a
    // click on a save button while a store lets events run does not start a second one inside it.
    void rangesAndTheRunningStore_data() {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("stored");
        // Row 0 is the header, so a range starting at 0 is refused. The message names the allowed
        // range, 1 to 6: the six data rows.
        QTest::newRow("header row")
            << "0"
            << "4"
            << QStringList{"error: 序号范围 0 至 4 超出了表格的行，只能在 1 至 6 之间。没有保存任何记录。"}
            << 0;
        QTest::newRow("past the rows")
            << "1"
            << "3000"
            << QStringList{"error: 序号范围 1 至 3000 超出了表格的行，只能在 1 至 6 之间。没有保存任何记录。"}
            << 0;
        // Rows 1 to 6 take in the trailing empty row. It is skipped and reported, and five
        // questions are stored.
        QTest::newRow("the trailing empty row")
            << "1"
            << "6" << QStringList{"info: 跳过空行 1 行，已存入 5 题"} << 5;
    }
    void rangesAndTheRunningStore() {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(int, stored);
        auto session = openUpgradeWindow();
        QVERIFY(session);
        extractFixturePage();
        // The total is counted before the save, so the check after it measures only what this save
        // added.
        const int before = BankValue("select count(*) from tb_Test_Km4").toInt();
        Find<QLineEdit>(window(), "edBeginKm4")->setText(begin);
        Find<QLineEdit>(window(), "edEndKm4")->setText(end);
        if (stored > 0) { // a click the user makes while the store runs, delivered when it lets events run
            // The press and release are posted, not sent, so they wait in the queue. They are
            // delivered only when the running store processes events.
            QPushButton* save = Find<QPushButton>(window(), "btnSaveKm4");
            const QPoint centre = save->rect().center();
            QCoreApplication::postEvent(save, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                              save->mapToGlobal(centre), Qt::LeftButton,
                                                              Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(save, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                              save->mapToGlobal(centre), Qt::LeftButton,
                                                              Qt::NoButton, Qt::NoModifier));
        }
        // click() runs the store synchronously. The posted clicks can only arrive while it is
        // inside that call.
        Find<QPushButton>(window(), "btnSaveKm4")->click();
        // Delivers any posted clicks the store did not consume. The count check after it then
        // catches a second store started later.
        QCoreApplication::processEvents();
        QTEST(Dialogs::Shown(), "shown");
        QCOMPARE(BankValue("select count(*) from tb_Test_Km4").toInt(), before + stored);
        // Both buttons must be usable again once the store has returned.
        QVERIFY(Find<QPushButton>(window(), "btnSaveKm4")->isEnabled());
        QVERIFY(Find<QPushButton>(window(), "btnAnalysis")->isEnabled());
    }

    void rangeBoxesAreWholeNumbers() {
        auto session = openUpgradeWindow();
        QVERIFY(session);
        extractFixturePage();
        // Switches to the subject-one page, whose range boxes and save button are used next.
        Find<QTabWidget>(window(), "PageControl1")->setCurrentWidget(Find<QWidget>(window(), "TabSheet1"));
        Find<QLineEdit>(window(), "edBeginKm1")->setText("1");
        // "3;" is not a whole number. The range is refused and the message quotes the text exactly
        // as typed.
        Find<QLineEdit>(window(), "edEndKm1")->setText("3;");
        Click(Find<QPushButton>(window(), "btnSaveKm1"));
        QCOMPARE(Dialogs::Shown(),
                 QStringList({"error: 序号范围（结束）必须是整数，现在是“3;”。没有保存任何记录。"}));
        // The subject-one count must stay at 12, which shows that nothing was stored.
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), QString("12"));
    }

    void goToRows() {
        auto session = openUpgradeWindow();
        QVERIFY(session);
        extractFixturePage();
        // Starts on grid row 2 in the question column, so the checks can see whether the column is
        // kept.
        clickCell(2, kColQuestion);
        // Each entry is the text typed, whether the prompt was accepted, and the row expected
        // after it. "0", "99" and "abc" leave row 4 selected, and a cancelled empty prompt leaves
        // row 1.
        const QList<std::tuple<QString, bool, int>> answers = {{"4", true, 4},  {"0", true, 4},
                                                               {"99", true, 4}, {"abc", true, 4},
                                                               {"", false, 1},  {"6", true, 6}};
        for (const auto& [answer, ok, row] : answers) {
            // Queues the answer the next input dialog returns, so the menu action runs without a
            // real prompt.
            Dialogs::SetNextInput(answer, ok);
            Find<QAction>(window(), "menuNLine")->trigger();
            QCOMPARE(window()->SelectedRow(), row);
            // Each jump keeps the current column.
            QCOMPARE(Find<QTableView>(window(), "sg")->currentIndex().column(), int(kColQuestion));
        }
        // All six prompts show the same range of 1 to 6, taken from the grid's row count.
        QCOMPARE(Dialogs::Shown(), QStringList(6, "input: 输入 1-6 范围的数字："));
        // The first and last row actions go to grid rows 1 and 6 without asking anything.
        Find<QAction>(window(), "menuFirstLine")->trigger();
        QCOMPARE(window()->SelectedRow(), 1);
        Find<QAction>(window(), "menuLastLine")->trigger();
        QCOMPARE(window()->SelectedRow(), 6);
    }
};

OSTREL_GUI_TEST_MAIN(TestDataUpdate)
#include "TestDataUpdate.moc"
