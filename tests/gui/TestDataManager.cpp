// The data manager driven by its controls: opening, search, chapter and topic filters, the result grid,
// the guide list, closing.
#include "core/store/DrvHelper.h"
#include "manage/DataUpdateFrm.h"
#include "tests/gui/ManageTestSupport.h"

#include <QTabBar>

namespace {
// The form every test drives. Lookups go through Find by object name under it.
TFrmDataManager* manager() {
    return FrmDataManager;
}
// The total label counts the rows of the last filter or search run, not the rows of the whole
// bank.
QString total() {
    return Find<QLabel>(manager(), "lblTotalTest")->text();
}
// Shorthand for the chapter and topic check boxes, which the tests tick and read by object name.
QCheckBox* box(const char* name) {
    return Find<QCheckBox>(manager(), name);
}
} // namespace

// Each slot opens a session, switches pages and ticks boxes as a user would, then checks the
// result grid, the captions and the recorded dialogs.
class TestDataManager : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test function and data row, so the isEmpty checks only see the current
    // run's dialogs.
    void init() { Dialogs::Shown().clear(); }

    void openingShowsPagesCaptionsAndHeaders() {
        auto session = OpenDataManager();
        QVERIFY(session);
        QCOMPARE(
            manager()->windowTitle(),
            QString("数据管理中心（关于动画题，用Total Video Converter转换成XVID Avi格式文件是最小的）"));
        // The window has a fixed design size, and the pages below are laid out within it.
        QCOMPARE(manager()->size(), QSize(684, 562));
        QTabWidget* pages = Find<QTabWidget>(manager(), "PageControl1");
        QCOMPARE(pages->count(), 5);
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i)
            captions << pages->tabText(i);
        QCOMPARE(captions, QStringList({"试题管理", "导入数据", "导出EXCEL", "指导信息管理", "备份与恢复"}));
        // The window opens on the import page even though the question page is listed first.
        QCOMPARE(pages->tabText(pages->currentIndex()), QString("导入数据"));
        QCOMPARE(Find<QPushButton>(manager(), "btnUpdateTest")->text(), QString("打开升级题库窗口"));
        QVERIFY(Find<QRadioButton>(manager(), "rbtnKm1")->isChecked());
        // The total stays at 0 until a search or filter runs.
        QCOMPARE(total(), QString("0"));
        // chapter captions carry their counts; topic captions keep their design texts until a subject is
        // chosen
        QCOMPARE(box("cbChapterKm1_1")->text(), QString("一.道路交通安全法律、法规和规章(2)"));
        QCOMPARE(box("cbChapterKm1_6")->text(), QString("五.货车专用试题(2)"));
        // Chapter captions come from the bank with their question counts appended in brackets.
        QCOMPARE(box("cbChapterKm4_7")->text(), QString("科目四第7章(1)"));
        QCOMPARE(box("cbSpecialA")->text(), QString("A.文字题"));
        QCOMPARE(box("cbSpecialR")->text(), QString("R.灯光题"));
        QCOMPARE(box("cbSpecialO")->toolTip(), QString("注意：根据“当前操作”的选择来显示的"));
        QCOMPARE(Find<QLineEdit>(manager(), "edKeyword")->toolTip(), QString("仅搜索提问内容"));
        QCOMPARE(Find<QPushButton>(manager(), "btnSearch")->toolTip(),
                 QString("注意：根据“当前操作”的选择来显示的"));
        // the result grid: header row and widths, no data rows yet
        QTableWidget* sg = Find<QTableWidget>(manager(), "sg");
        // Row 0 of the grid is the header, so a row count of 1 means no data rows at all.
        QCOMPARE(GridRow(sg, 0),
                 QStringList({"id", "ChapterID", "SpecialID", "Question", "PicName", "Answer"}));
        const QList<int> widths = {40, 120, 80, 240, 80, 60};
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(sg->columnWidth(c), widths[c]);
        QCOMPARE(GridRowCount(sg), 1);
        QCOMPARE(sg->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(GridRow(Find<QTableWidget>(manager(), "sgGuide"), 0), QStringList({"ID", "标题"}));
        QCOMPARE(Find<QTableWidget>(manager(), "sgGuide")->columnWidth(0), 40);
        QCOMPARE(Find<QTableWidget>(manager(), "sgGuide")->columnWidth(1), 600);
        QCOMPARE(Find<QComboBox>(manager(), "cbGuide")->currentText(), QString("报名须知"));
        // The upgrade button must show FrmDataUpdate.
        Click(Find<QPushButton>(manager(), "btnUpdateTest"));
        QVERIFY(FrmDataUpdate->isVisible());
    }

    void questionPageFitsItsTexts() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        // rbtnKm1 is already checked, but clicking it still rewrites the topic captions with their
        // subject-one counts, "(0题)" included.
        Click(Find<QRadioButton>(manager(), "rbtnKm1")); // topic captions with their counts
        QCOMPARE(box("cbSpecialG")->text(), QString("G.选错的题(0题)"));
        for (QWidget* control : Find<QWidget>(manager(), "TabSheet1")->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control))
                QVERIFY2(TextFits(control), qPrintable(control->objectName()));
        // the grid keeps room for rows below the filters
        QVERIFY(Find<QTableWidget>(manager(), "sg")->height() >= 110);
        // The grid centre is mapped into the window, and the widget found there must be inside the
        // grid. This proves no filter control covers it.
        const QPoint inGrid = Find<QTableWidget>(manager(), "sg")
                                  ->mapTo(manager(), Find<QTableWidget>(manager(), "sg")->rect().center());
        QVERIFY(Find<QTableWidget>(manager(), "sg")->isAncestorOf(manager()->childAt(inGrid)));
    }

    void keyboardRunsTheFilters() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        // Key events reach the focus widget only in the active window. The wait stops the key
        // clicks below from running before activation.
        manager()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(manager()));
        Find<QLineEdit>(manager(), "edKeyword")->setFocus();
        QTest::keyClicks(Find<QLineEdit>(manager(), "edKeyword"), "11");
        // Return in the keyword box runs the search. Only question 11's text contains "11".
        QTest::keyClick(Find<QLineEdit>(manager(), "edKeyword"), Qt::Key_Return);
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), QStringList({"11"}));
        // Three Tab presses from the keyword box reach the first chapter box. Space ticks it, and
        // the chapter filter lists ids 1 and 2.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box("cbChapterKm1_1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), QStringList({"1", "2"}));
        // Thirteen more Tab presses walk the rest of the chapter and topic boxes in the order they
        // sit on the page, ending on cbSpecialO.
        for (int i = 0; i < 13; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box("cbSpecialO")); // topics in the order they sit
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box("cbSpecialQ"));
        // Ticking Q runs the topic filter, which replaces the chapter result: only question 3
        // carries Q.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), QStringList({"3"}));
    }

    void emptyKeywordListsTheSubject() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        Click(Find<QPushButton>(manager(), "btnSearch"));
        // An empty keyword matches every subject-one question: 12 in the total and 13 grid rows
        // with the header.
        QCOMPARE(total(), QString("12"));
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sg")), 13);
        // Data rows show the chapter's name rather than its number, and the topic letters exactly
        // as stored.
        QCOMPARE(
            GridRow(Find<QTableWidget>(manager(), "sg"), 1),
            QStringList({"1", "一.道路交通安全法律、法规和规章", "BCJO", "科目一试题1", "one.jpg", "B"}));
        QCOMPARE(GridRow(Find<QTableWidget>(manager(), "sg"), 12).value(1), QString("五.货车专用试题"));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void keywordIsTakenAsText_data() {
        // Each keyword must be matched as plain text. Quotes and SQL fragments either find the
        // question that contains them or find nothing. {""} stands for the single blank row shown
        // when nothing matches.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("ids");
        // Question index 5 is id 6, whose text the test sets to contain an apostrophe, so a lone
        // quote finds it.
        QTest::newRow("a quote finds its question") << "'" << QStringList({"6"});
        QTest::newRow("text with a quote") << "人's" << QStringList({"6"});
        QTest::newRow("cannot widen the search") << "%' or '1'='1" << QStringList({""});
        QTest::newRow("cannot end the statement") << "'); delete from tb_Test_Km1; --" << QStringList({""});
        QTest::newRow("one question") << "试题11" << QStringList({"11"});
        // A pasted page is cut to the box's 200 characters: no statement SQLite refuses, no huge box.
        QTest::newRow("pasted page") << QString(50000, QChar(0x9a7e)) << QStringList({""});
    }
    // The total is 0 when the only row is blank, and otherwise it equals the number of ids. The
    // bank must still hold all 12 rows, proving the delete in one keyword never ran.
    void keywordIsTakenAsText() {
        QFETCH(QString, keyword);
        QFETCH(QStringList, ids);
        BankContent content = ManageContent();
        content.km1[5].question = QStringLiteral("驾驶人's 车");
        auto session = OpenDataManager(content);
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        Find<QLineEdit>(manager(), "edKeyword")->setText(keyword);
        // The box keeps at most 200 characters, so the 50000-character paste is cut before the
        // search reads it.
        QCOMPARE(Find<QLineEdit>(manager(), "edKeyword")->text(), keyword.left(200));
        Click(Find<QPushButton>(manager(), "btnSearch"));
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), ids);
        QCOMPARE(total(), ids.value(0).isEmpty() ? QString("0") : QString::number(ids.size()));
        QVERIFY(Dialogs::Shown().isEmpty());
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), QString("12"));
    }

    void subjectSwitchKeepsTheGrid() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        Find<QLineEdit>(manager(), "edKeyword")->setText("试题1");
        Click(Find<QPushButton>(manager(), "btnSearch"));
        // "试题1" matches questions 1 and 10 to 12 of subject one.
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), QStringList({"1", "10", "11", "12"}));
        // Switching to subject four leaves the previous grid and total alone but recounts the
        // topic captions for subject four.
        Click(Find<QRadioButton>(manager(), "rbtnKm4"));
        QVERIFY(Find<QRadioButton>(manager(), "rbtnKm4")->isChecked());
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), QStringList({"1", "10", "11", "12"}));
        QCOMPARE(total(), QString("4"));
        QCOMPARE(box("cbSpecialA")->text(), QString("A.文字题(7题)"));
        QCOMPARE(box("cbSpecialD")->text(), QString("D.多选题(1题)"));
        // Searching again runs on subject four, where only 科目四试题1 contains the keyword.
        Click(Find<QPushButton>(manager(), "btnSearch"));
        QCOMPARE(total(), QString("1"));
        QCOMPARE(GridRow(Find<QTableWidget>(manager(), "sg"), 1),
                 QStringList({"1", "科目四第1章", "AD", "科目四试题1", "", "ABD"}));
    }

    void chapterFilter_data() {
        // Only the boxes of the selected subject are read. A tick on the other subject's box
        // changes nothing, and a tick on subject one's boxes alone gives no rows under subject
        // four. Results come in id order whatever order the boxes were ticked in.
        QTest::addColumn<bool>("km4");
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("one chapter") << false << QStringList({"cbChapterKm1_2"}) << QStringList({"3", "4"});
        QTest::newRow("two chapters") << false << QStringList({"cbChapterKm1_1", "cbChapterKm1_6"})
                                      << QStringList({"1", "2", "11", "12"});
        QTest::newRow("other subject's box is not read")
            << false << QStringList({"cbChapterKm1_3", "cbChapterKm4_1"}) << QStringList({"5", "6"});
        QTest::newRow("subject four")
            << true << QStringList({"cbChapterKm4_7", "cbChapterKm4_2"}) << QStringList({"2", "7"});
        QTest::newRow("subject four, only a subject-one box")
            << true << QStringList({"cbChapterKm1_1"}) << QStringList({""});
    }
    void chapterFilter() {
        QFETCH(bool, km4);
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, ids);
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        if (km4)
            Click(Find<QRadioButton>(manager(), "rbtnKm4"));
        // Each tick runs the chapter filter again, so the comparison sees the result after the
        // last tick.
        for (const QString& name : ticks)
            SetTicked(box(qPrintable(name)), true);
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), ids);
        QCOMPARE(total(), ids.value(0).isEmpty() ? QString("0") : QString::number(ids.size()));
    }

    void untickingTheLastChapterListsNothing() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        // Chapter four of subject one holds two questions.
        SetTicked(box("cbChapterKm1_4"), true);
        QCOMPARE(total(), QString("2"));
        // Unticking the last box runs the filter with no chapters. It shows a blank row under the
        // header and a total of 0, without an error message.
        SetTicked(box("cbChapterKm1_4"), false);
        QCOMPARE(total(), QString("0"));
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sg")), 2);
        QCOMPARE(GridRow(Find<QTableWidget>(manager(), "sg"), 1), QStringList(6, QString()));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void topicFilter() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        Click(Find<QRadioButton>(manager(), "rbtnKm1"));
        // O alone matches question 1. Adding Q matches questions 1 and 3, so the topic filter
        // takes the union of the ticked letters.
        SetTicked(box("cbSpecialO"), true);
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), QStringList({"1"}));
        SetTicked(box("cbSpecialQ"), true);
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), QStringList({"1", "3"}));
        QCOMPARE(total(), QString("2"));
        // letters in any order: J is in "BCJO" and "ACJ"
        SetTicked(box("cbSpecialJ"), true);
        // The letter is looked for anywhere in SpecialID, so J matches "BCJO" as well as "ACJ",
        // which brings the union to five rows.
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0).size(), 5);
        QCOMPARE(total(), QString("5"));
        // the filter that ran last shows; each reads its own group's ticks only
        SetTicked(box("cbChapterKm1_2"), true);
        // Ticking a chapter runs the chapter filter, whose rows 3 and 4 replace the topic result.
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0), QStringList({"3", "4"}));
        // Unticking a topic runs the topic filter again from the topic boxes only. Q and J still
        // give 5 rows, J alone gives 4, and no letter leaves just the header row.
        SetTicked(box("cbSpecialO"), false);
        QCOMPARE(total(), QString("5"));
        SetTicked(box("cbSpecialQ"), false);
        QCOMPARE(total(), QString("4"));
        SetTicked(box("cbSpecialJ"), false);
        QCOMPARE(total(), QString("0"));
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sg")), 1); // header row alone
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void topicFilterOnSubjectFour() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        Click(Find<QRadioButton>(manager(), "rbtnKm4"));
        // On subject four, E matches questions 2 to 7.
        SetTicked(box("cbSpecialE"), true);
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sg"), 0),
                 QStringList({"2", "3", "4", "5", "6", "7"}));
    }

    void rejectedStatementKeepsGridAndCount() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        Click(Find<QPushButton>(manager(), "btnSearch"));
        QCOMPARE(total(), QString("12"));
        // Dropping the chapter view makes the next chapter query fail inside the bank.
        QVERIFY(DrvExec("drop view vb_Chapter_Km1"));
        SetTicked(box("cbChapterKm1_1"), true);
        // The failure shows one error message, and the total and grid keep the twelve rows from
        // the earlier search instead of being cleared.
        QCOMPARE(Dialogs::Shown().size(), 1);
        QVERIFY(Dialogs::Shown()[0].startsWith("error: "));
        QCOMPARE(total(), QString("12"));
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sg")), 13);
    }

    void fillingErrorShowsBoxAndKeepsRows() {
        auto session = OpenDataManager();
        QVERIFY(session);
        // The result is advanced twice before filling, so the grid starts at id 3 and the end of
        // the result comes before the grid expects it.
        ResultTable rows = DrvQuery("select id, Question from tb_Test_Km1 order by id");
        rows.Next();
        rows.Next(); // two rows already read: the grid reaches the end of the result early
        QTableWidget* grid = Find<QTableWidget>(manager(), "sgGuide");
        FillGridFromTable(grid, rows, 0, 1);
        // Running past the end shows the driver's error text once. The rows already placed stay:
        // ids 3 to 12 in grid rows 1 to 10, under the untouched header.
        QCOMPARE(Dialogs::Shown(), QStringList({"error: Table is at End of File"}));
        QCOMPARE(GridRowCount(grid), 13);
        QCOMPARE(GridRow(grid, 1), QStringList({"3", "科目一试题3"}));
        QCOMPARE(GridRow(grid, 10), QStringList({"12", "科目一试题12"}));
        QCOMPARE(GridRow(grid, 0), QStringList({"ID", "标题"}));
    }

    void showingRefreshesChapterCaptionsAndGuideList() {
        BankContent content = ManageContent();
        // Subject four loses chapters 6 and 7 and keeps five questions, so the chapter view
        // returns fewer rows than there are boxes.
        content.chaptersKm4.remove(7);
        content.chaptersKm4.remove(6);
        content.km4.resize(5);
        auto session = OpenDataManager(content);
        QVERIFY(session);
        // a view with fewer rows leaves the remaining boxes as they were
        QCOMPARE(box("cbChapterKm4_5")->text(), QString("科目四第5章(1)"));
        // With no row for chapter six, its box keeps the caption set at design time instead of
        // being blanked.
        QCOMPARE(box("cbChapterKm4_6")->text(), QString("六.紧急情况下避险常识"));
        box("cbChapterKm1_2")->setChecked(true);
        // Deleting question 3 leaves one question in chapter two, and the new sign-up article
        // becomes the only one in the guide list.
        QVERIFY(DrvExec("delete from tb_Test_Km1 where id = 3"));
        QVERIFY(DrvExec("insert into tb_Guide_SignUp (Title, Content) values ('须知', '内容')"));
        manager()->close();
        QVERIFY(!manager()->isVisible());
        // Reopening from the main window rereads the counts and the guide list but keeps the tick
        // on the chapter box.
        Click(Find<QPushButton>(FrmMain, "btnOpenDataManager"));
        QCOMPARE(box("cbChapterKm1_2")->text(), QString("二.交通信号(1)"));
        QVERIFY(box("cbChapterKm1_2")->isChecked()); // ticks are kept
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sgGuide"), 1), QStringList({"须知"}));
    }

    void closingSelectsSubjectOneAndKeepsTheRest() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        Find<QLineEdit>(manager(), "edKeyword")->setText("科目四");
        Click(Find<QRadioButton>(manager(), "rbtnKm4"));
        Click(Find<QPushButton>(manager(), "btnSearch"));
        // Seven subject-four questions contain the keyword 科目四.
        QCOMPARE(total(), QString("7"));
        manager()->close();
        // Closing selects subject one again and recounts the topic captions: subject one has 9
        // text questions.
        QVERIFY(Find<QRadioButton>(manager(), "rbtnKm1")->isChecked());
        QCOMPARE(box("cbSpecialA")->text(), QString("A.文字题(9题)")); // subject one's counts again
        Click(Find<QPushButton>(FrmMain, "btnOpenDataManager"));
        // Reopening keeps the page, keyword, total and grid that were showing, seven rows plus the
        // header.
        QCOMPARE(Find<QTabWidget>(manager(), "PageControl1")->currentWidget(),
                 Find<QWidget>(manager(), "TabSheet1"));
        QCOMPARE(Find<QLineEdit>(manager(), "edKeyword")->text(), QString("科目四"));
        QCOMPARE(total(), QString("7"));
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sg")), 8);
    }

    void guideListFollowsTheChoice() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet4"));
        // The sign-up table is empty at first, so the grid shows one blank row under its header.
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sgGuide")),
                 2); // no sign-up article: one empty row
        QCOMPARE(GridRow(Find<QTableWidget>(manager(), "sgGuide"), 1), QStringList({"", ""}));
        QComboBox* guides = Find<QComboBox>(manager(), "cbGuide");
        QStringList items;
        for (int i = 0; i < guides->count(); ++i)
            items << guides->itemText(i);
        QCOMPARE(items,
                 QStringList({"报名须知", "科目一", "科目二", "科目三", "科目四", "领驾照了", "交通法律"}));
        guides->setFocus();
        // Three Down presses move from the first entry to 科目三, and each change of choice reloads
        // the grid.
        QTest::keyClick(guides, Qt::Key_Down);
        QTest::keyClick(guides, Qt::Key_Down);
        QTest::keyClick(guides, Qt::Key_Down);
        QCOMPARE(guides->currentText(), QString("科目三"));
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sgGuide"), 0), QStringList({"1", "2", "3"}));
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sgGuide"), 1),
                 QStringList({"科目三考试内容", "扣分标准", "路考口诀"}));
        // Unlike the question grid, the guide grid selects single cells, not whole rows.
        QCOMPARE(Find<QTableWidget>(manager(), "sgGuide")->selectionBehavior(),
                 QAbstractItemView::SelectItems);
    }
};

OSTREL_GUI_TEST_MAIN(TestDataManager)
#include "TestDataManager.moc"
