// The chapter, topic and wrong-question selectors of both subjects.
#include "core/store/BankSchema.h"
#include "tests/gui/SideBarTestSupport.h"

#include "app/MainFrm.h"
#include "core/practice/PracticeStatements.h"
#include "core/store/DrvHelper.h"
#include "core/store/SqliteHelper.h"
#include "practice/Km1ChapterFrm.h"
#include "practice/Km1SpecialFrm.h"
#include "practice/Km1WrongFrm.h"
#include "practice/Km4ChapterFrm.h"
#include "practice/Km4SpecialFrm.h"
#include "practice/Km4WrongFrm.h"
#include "tests/TestBank.h"
#include "widgets/WindowRegistry.h"

namespace {
QString sqlOf(const QStringList& fragments) {
    return fragments.join("\r\n") + "\r\n";
}

// Chapter box `chapter` of a chapter selector (cbChapterKm1_1 …), and all `count` of them.
QCheckBox* chapterBox(QWidget* window, const QString& prefix, int chapter) {
    return Find<QCheckBox>(window, qPrintable(prefix + "_" + QString::number(chapter)));
}
QList<QCheckBox*> chapterBoxes(QWidget* window, const QString& prefix, int count) {
    QList<QCheckBox*> boxes;
    for (int chapter = 1; chapter <= count; ++chapter)
        boxes << chapterBox(window, prefix, chapter);
    return boxes;
}

QStringList visibleBoxes(const QList<QCheckBox*>& boxes) {
    QStringList names;
    for (QCheckBox* box : boxes)
        if (box->isVisibleTo(box->window()))
            names << box->objectName().right(1);
    return names;
}
} // namespace

class TestSelectors : public QObject {
    Q_OBJECT
  private slots:
    void km1ChapterByClass_data();
    void km1ChapterByClass();
    void km4Chapter();
    void emptyChapterSelection();
    void km1SpecialByClass_data();
    void km1SpecialByClass();
    void km4Special_data();
    void km4Special();
    void topicConditionKeepsToTheTable();
    void topicBoxesReadInLetterOrder();
    void wrongCountsAndStart_data();
    void wrongCountsAndStart();
    void wrongClearButtons_data();
    void wrongClearButtons();
    void autoSetIsWrongFalseIsSticky();
};

void TestSelectors::km1ChapterByClass_data() {
    QTest::addColumn<int>("car");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("ticked"); // box numbers
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("car") << 1 << QStringList{"1", "2", "3", "4"} << "【小车（科目一）】章节练习"
                         << QStringList{"2"} << Ids({3, 4});
    QTest::newRow("bus") << 2 << QStringList{"1", "2", "3", "4", "5"} << "【客车（科目一）】章节练习"
                         << QStringList{"1", "5"} << Ids({1, 2, 9, 10});
    QTest::newRow("truck") << 3 << QStringList{"1", "2", "3", "4", "6"} << "【货车（科目一）】章节练习"
                           << QStringList{"6"} << Ids({11, 12});
    QTest::newRow("restoration") << 4 << QStringList{"1", "2", "3"} << "【恢复驾驶资格类（科目一）】章节练习"
                                 << QStringList{"3", "1"} << Ids({1, 2, 5, 6});
    QTest::newRow("subject four") << 5 << QStringList{"1", "2", "3", "4"} << "【小车（科目一）】章节练习"
                                  << QStringList{"2"} << Ids({3, 4});
}

void TestSelectors::km1ChapterByClass() {
    QFETCH(int, car);
    QFETCH(QStringList, boxes);
    QFETCH(QString, caption);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, ids);
    GuiSession session(FixtureContent(), QStringLiteral("[RivadeZara]\nCar=%1\n").arg(car));
    QVERIFY(session.start());
    ClickEntry(OpenFrame(2), 2);
    TFrmKm1Chapter* w = FrmKm1Chapter;
    QCOMPARE(visibleBoxes(chapterBoxes(w, "cbChapterKm1", 6)), boxes);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(Find<QLabel>(w, "lblMsg")->isVisibleTo(w), car == 5);
    QCOMPARE(Find<QCheckBox>(w, "cbChapterKm1_2")->text(), QString("二.交通信号(2题)"));
    QCOMPARE(Find<QCheckBox>(w, "cbChapterKm1_6")->text(), QString("五.货车专用试题(2题)"));
    QCOMPARE(chapterBox(w, "cbChapterKm1", 1)->toolTip(), QString("注意：根据“当前操作”的选择来显示的"));
    for (const QString& box : ticked)
        chapterBox(w, "cbChapterKm1", box.toInt())->setChecked(true);
    QStringList numbers = ticked;
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(w->PracticeStatement(PracticeOrder::Random),
             sqlOf({" select id, Answer ", " from tb_Test_Km1 ",
                    " where ChapterID in ( " + numbers.join(',') + " ) ", " order by random() "}));
    Click(Find<QPushButton>(w, "sbtnRandom"));
    QVERIFY(!w->isVisible());
    QCOMPARE(IniValue("Car"), QString::number(car == 5 ? 1 : car));
    QCOMPARE(w->ClassCopy, car == 5 ? 1 : car);
    QCOMPARE(IdSet(LoadedIds()), IdSet(ids));
    QVERIFY(QuestionCaption().endsWith("题「03.章节练习／随机练习」"));
    // a second start in a row keeps one mode title
    ClickEntry(OpenFrame(2), 2);
    chapterBox(w, "cbChapterKm1", 1)->setChecked(true);
    Click(Find<QPushButton>(w, "sbtnOrder"));
    QCOMPARE(LoadedIds(), Ids({1, 2}));
    QCOMPARE(QuestionCaption().count("「"), 1);
    QVERIFY(QuestionCaption().endsWith("题「03.章节练习／顺序练习」"));
}

void TestSelectors::km4Chapter() {
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=2\n");
    QVERIFY(session.start());
    ClickEntry(OpenFrame(5), 2);
    TFrmKm4Chapter* w = FrmKm4Chapter;
    QCOMPARE(visibleBoxes(chapterBoxes(w, "cbChapterKm4", 7)),
             QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(w->windowTitle(), QString("【科目四】章节练习"));
    QCOMPARE(Find<QCheckBox>(w, "cbChapterKm4_7")->text(), QString("科目四第7章(1题)"));
    for (int box : {1, 2, 7})
        chapterBox(w, "cbChapterKm4", box)->setChecked(true);
    QCOMPARE(w->PracticeStatement(PracticeOrder::Sequential),
             sqlOf({" select id, Answer ", " from tb_Test_Km4 ", " where ChapterID in ( 1,2,7 ) ",
                    " order by id asc "}));
    Click(Find<QPushButton>(w, "sbtnOrder"));
    QCOMPARE(IniValue("Car"), QString("5"));
    QCOMPARE(LoadedIds(), Ids({1, 2, 7}));
    QCOMPARE(QuestionCaption(), QString("科目四共7题「03.章节练习／顺序练习」"));
    // shown again: ticks are gone
    ClickEntry(OpenFrame(5), 2);
    QVERIFY(visibleBoxes(chapterBoxes(w, "cbChapterKm4", 7)).size() == 7 &&
            !chapterBox(w, "cbChapterKm4", 1)->isChecked());
}

void TestSelectors::emptyChapterSelection() {
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=1\n");
    QVERIFY(session.start());
    ClickEntry(OpenFrame(2), 2);
    QCOMPARE(FrmKm1Chapter->PracticeStatement(PracticeOrder::Sequential),
             sqlOf({" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in (  ) ",
                    " order by id asc "}));
    Click(Find<QPushButton>(FrmKm1Chapter, "sbtnOrder"));
    QCOMPARE(Panel()->QuestionCount, 0);
    QVERIFY(Dialogs::Shown().filter("error:").isEmpty());
}

void TestSelectors::km1SpecialByClass_data() {
    QTest::addColumn<int>("car");
    QTest::addColumn<QString>("countB");
    QTest::addColumn<QString>("countJ");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QString>("chapters");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("car J") << 1 << "3"
                           << "2"
                           << "【小车（科目一）】专项练习"
                           << "J"
                           << "1,2,3,4" << Ids({1, 7});
    QTest::newRow("bus B and J") << 2 << "3"
                                 << "3"
                                 << "【客车（科目一）】专项练习"
                                 << "BJ"
                                 << "1,2,3,4,5" << Ids({1, 3, 5, 7, 9});
    QTest::newRow("truck A and P") << 3 << "3"
                                   << "3"
                                   << "【货车（科目一）】专项练习"
                                   << "AP"
                                   << "1,2,3,4,6" << Ids({2, 4, 6, 7, 8, 11, 12});
    QTest::newRow("restoration Q") << 4 << "3"
                                   << "1"
                                   << "【恢复驾驶资格类（科目一）】专项练习"
                                   << "Q"
                                   << "1,2,3" << Ids({3});
    QTest::newRow("class 99 counts as the small car") << 99 << "3"
                                                      << "2"
                                                      << "【小车（科目一）】专项练习"
                                                      << "J"
                                                      << "1,2,3,4" << Ids({1, 7});
    QTest::newRow("subject four, nothing") << 5 << "3"
                                           << "2"
                                           << "【小车（科目一）】专项练习"
                                           << ""
                                           << "1,2,3,4" << Ids({1, 2, 3, 4, 5, 6, 7, 8});
}

void TestSelectors::km1SpecialByClass() {
    QFETCH(int, car);
    QFETCH(QString, countB);
    QFETCH(QString, countJ);
    QFETCH(QString, caption);
    QFETCH(QString, ticked);
    QFETCH(QString, chapters);
    QFETCH(QStringList, ids);
    GuiSession session(FixtureContent(), QStringLiteral("[RivadeZara]\nCar=%1\n").arg(car));
    QVERIFY(session.start());
    ClickEntry(OpenFrame(2), 3);
    TFrmKm1Special* w = FrmKm1Special;
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(Find<QLabel>(w, "lblMsg")->isVisibleTo(w), car == 5);
    QCOMPARE(Find<QCheckBox>(w, "cbSpecialB")->text(), "B.图片题(" + countB + "题)");
    QCOMPARE(Find<QCheckBox>(w, "cbSpecialJ")->text(), "J.罚款题(" + countJ + "题)");
    QStringList terms;
    for (QChar letter : QString("OQMNPLKJIHBGFEDCAR"))
        if (ticked.contains(letter)) {
            Find<QCheckBox>(w, qPrintable("cbSpecial" + QString(letter)))->setChecked(true);
            terms << "SpecialID like '%" + QString(letter) + "%' ";
        }
    QStringList fragments = {" select id, Answer ", " from tb_Test_Km1 ",
                             " where ChapterID in ( " + chapters + " ) "};
    if (!terms.isEmpty())
        fragments << " and (  " + terms.join("or ") + " )";
    fragments << " order by random() ";
    QCOMPARE(w->PracticeStatement(PracticeOrder::Random), sqlOf(fragments));
    Click(Find<QPushButton>(w, "sbtnRandom"));
    QVERIFY(!w->isVisible());
    QCOMPARE(IniValue("Car"), QString::number(car == 5 ? 1 : car));
    QCOMPARE(IdSet(LoadedIds()), IdSet(ids));
    QVERIFY(QuestionCaption().endsWith("题「04.专项练习／随机练习」"));
    QCOMPARE(QuestionCaption().count("「"), 1);
}

void TestSelectors::km4Special_data() {
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QStringList>("fragments");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("H") << "H"
                       << QStringList{" select id, Answer ", " from tb_Test_Km4 ",
                                      " where  SpecialID like '%H%' ", " order by id asc "}
                       << QStringList();
    QTest::newRow("D and E") << "DE"
                             << QStringList{" select id, Answer ", " from tb_Test_Km4 ",
                                            " where  SpecialID like '%E%' or SpecialID like '%D%' ",
                                            " order by id asc "}
                             << Ids({1, 2, 3, 4, 5, 6, 7});
    QTest::newRow("nothing") << ""
                             << QStringList{" select id, Answer ", " from tb_Test_Km4 ", " order by id asc "}
                             << Ids({1, 2, 3, 4, 5, 6, 7});
}

void TestSelectors::km4Special() {
    QFETCH(QString, ticked);
    QFETCH(QStringList, fragments);
    QFETCH(QStringList, ids);
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=3\n");
    QVERIFY(session.start());
    ClickEntry(OpenFrame(5), 3);
    TFrmKm4Special* w = FrmKm4Special;
    QCOMPARE(w->windowTitle(), QString("【科目四】专项练习"));
    QCOMPARE(Find<QCheckBox>(w, "cbSpecialD")->text(), QString("D.多选题(1题)"));
    QCOMPARE(Find<QCheckBox>(w, "cbSpecialE")->text(), QString("E.判断题(6题)"));
    for (QChar letter : ticked)
        Find<QCheckBox>(w, qPrintable("cbSpecial" + QString(letter)))->setChecked(true);
    QCOMPARE(w->PracticeStatement(PracticeOrder::Sequential), sqlOf(fragments));
    Click(Find<QPushButton>(w, "sbtnOrder"));
    QCOMPARE(IniValue("Car"), QString("5"));
    QCOMPARE(LoadedIds(), ids);
    QCOMPARE(QuestionCaption(), QString("科目四共7题「04.专项练习／顺序练习」"));
}

// On screen the boxes read A B C / D E F … whatever order the condition uses.
void TestSelectors::topicBoxesReadInLetterOrder() {
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=1\n");
    QVERIFY(session.start());
    for (QWidget* w : {static_cast<QWidget*>(FrmKm1Special), static_cast<QWidget*>(FrmKm4Special)}) {
        w->show();
        QPoint previous(-1, -1);
        for (int i = 0; i < 18; ++i) {
            auto* box = Find<QCheckBox>(w, qPrintable(QStringLiteral("cbSpecial") + QChar('A' + i)));
            const QPoint at = box->mapTo(w, QPoint(0, 0));
            if (i % 3 == 0)
                QVERIFY2(at.y() > previous.y(), qPrintable(box->objectName())); // a new row below
            else
                QVERIFY2(at.y() == previous.y() && at.x() > previous.x(), qPrintable(box->objectName()));
            QCOMPARE(box->text().left(2), QString(QChar('A' + i)) + ".");
            previous = at;
        }
        w->hide();
    }
}

void TestSelectors::topicConditionKeepsToTheTable() {
    QCOMPARE(TopicCondition({'J', 'B'}), QString(" SpecialID like '%J%' or SpecialID like '%B%' "));
    QCOMPARE(TopicCondition({'\'', 'S', 'a', '%', 'R'}), QString(" SpecialID like '%R%' "));
    QCOMPARE(TopicCondition({'Z'}), QString());
    QCOMPARE(Km4SpecialPracticeSql({'\''}, PracticeOrder::Random),
             sqlOf({" select id, Answer ", " from tb_Test_Km4 ", " order by random() "}));
    QCOMPARE(ChapterListText({1, -3, 0, 7}), QString("1,7"));
    QVERIFY_THROWS_EXCEPTION(DrvError, ChapterPracticeSql("tb_Test_Km1 --", {1}, PracticeOrder::Random));
}

namespace {
// Book of subject one: 2 (chapter 1, once), 9 (chapter 5, three times), 11 (chapter 6, twice);
// subject four: 3 (once).
void fillBook() {
    for (const auto& [id, times] : QList<QPair<QString, int>>{{"2", 1}, {"9", 3}, {"11", 2}}) {
        MarkWrong(id, kTableKm1);
        for (int i = 0; i < times; ++i)
            IncWrongTimes(id, kTableKm1);
    }
    MarkWrong("3", kTableKm4);
    IncWrongTimes("3", kTableKm4);
}
QString bookCount(const QString& table) {
    return BankValue("select count(*) from " + table + " where isWrong = 1");
}
QString timesSum(const QString& table) {
    return BankValue("select sum(WrongTimes) from " + table);
}
} // namespace

void TestSelectors::wrongCountsAndStart_data() {
    QTest::addColumn<int>("car");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("statement");
    QTest::newRow("bus") << 2 << 2 << "客车类错题"
                         << "2" << Ids({9, 2})
                         << sqlOf({" select id, Answer ", " from tb_Test_Km1 ",
                                   " where ChapterID in ( 1,2,3,4,5 ) ", " and isWrong = 1 ",
                                   " order by WrongTimes desc "});
    QTest::newRow("truck") << 3 << 2 << "货车类错题"
                           << "2" << Ids({11, 2})
                           << sqlOf({" select id, Answer ", " from tb_Test_Km1 ",
                                     " where ChapterID in ( 1,2,3,4,6 ) ", " and isWrong = 1 ",
                                     " order by WrongTimes desc "});
    QTest::newRow("subject four in km1")
        << 5 << 2 << "小车类错题"
        << "1" << Ids({2})
        << sqlOf({" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 1,2,3,4 ) ",
                  " and isWrong = 1 ", " order by WrongTimes desc "});
    QTest::newRow("class 99 counts as the small car")
        << 99 << 2 << "小车类错题"
        << "1" << Ids({2})
        << sqlOf({" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 1,2,3,4 ) ",
                  " and isWrong = 1 ", " order by WrongTimes desc "});
    QTest::newRow("km4") << 1 << 5 << "科目四错题"
                         << "1" << Ids({3})
                         << sqlOf({" select id, Answer ", " from tb_Test_Km4 ", " where isWrong = 1 ",
                                   " order by WrongTimes desc "});
}

void TestSelectors::wrongCountsAndStart() {
    QFETCH(int, car);
    QFETCH(int, item);
    QFETCH(QString, caption);
    QFETCH(QString, count);
    QFETCH(QStringList, ids);
    QFETCH(QString, statement);
    GuiSession session(FixtureContent(), QStringLiteral("[RivadeZara]\nCar=%1\n").arg(car));
    fillBook();
    QVERIFY(session.start());
    ClickEntry(OpenFrame(item), 4);
    QWidget* w = item == 2 ? static_cast<QWidget*>(FrmKm1Wrong) : FrmKm4Wrong;
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(Find<QLabel>(w, "lblMsg")->text(), "当前题库错题数量有：" + count + " 题");
    QCOMPARE(Find<QPushButton>(w, "sbtnOrder")->toolTip(), QString("按做错累计次数从多到少顺序！"));
    QCOMPARE(item == 2 ? Km1WrongPracticeSql(car, PracticeOrder::Sequential)
                       : Km4WrongPracticeSql(PracticeOrder::Sequential),
             statement);
    Click(Find<QPushButton>(w, "sbtnOrder"));
    QVERIFY(!w->isVisible());
    QCOMPARE(LoadedIds(), ids);
    QCOMPARE(IniValue("Car"), item == 5 ? QString("5") : QString::number(car == 5 ? 1 : car));
    QVERIFY(QuestionCaption().endsWith("题「05.错题练习／顺序练习」"));
    QCOMPARE(QuestionCaption().count("「"), 1);
    QVERIFY(!Panel()->AutoSetIsWrongFalse);
}

void TestSelectors::wrongClearButtons_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("km1Book");
    QTest::addColumn<QString>("km1Times");
    QTest::addColumn<QString>("km4Book");
    QTest::addColumn<QString>("km4Times");
    QTest::addColumn<QString>("countLine");
    QTest::newRow("km1 clear book") << 2 << "sbtnClear"
                                    << "清空科目一错题成功！"
                                    << "0"
                                    << "0"
                                    << "1"
                                    << "1"
                                    << "0";
    QTest::newRow("km1 clear times") << 2 << "sbtnClearWrongTimesZero"
                                     << "清空科目一累计错误次数成功！"
                                     << "3"
                                     << "0"
                                     << "1"
                                     << "1"
                                     << "2";
    QTest::newRow("km4 clear book") << 5 << "sbtnClear"
                                    << "清空科目四错题成功！"
                                    << "3"
                                    << "6"
                                    << "0"
                                    << "0"
                                    << "0";
    QTest::newRow("km4 clear times") << 5 << "sbtnClearWrongTimesZero"
                                     << "清空科目四累计错误次数成功！"
                                     << "3"
                                     << "6"
                                     << "1"
                                     << "0"
                                     << "1";
}

void TestSelectors::wrongClearButtons() {
    QFETCH(int, item);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, km1Book);
    QFETCH(QString, km1Times);
    QFETCH(QString, km4Book);
    QFETCH(QString, km4Times);
    QFETCH(QString, countLine);
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=2\n");
    fillBook();
    QVERIFY(session.start());
    ClickEntry(OpenFrame(item), 4);
    QWidget* w = item == 2 ? static_cast<QWidget*>(FrmKm1Wrong) : FrmKm4Wrong;
    Dialogs::Shown().clear();
    Click(Find<QPushButton>(w, qPrintable(button)));
    QCOMPARE(Dialogs::Shown(), QStringList{"info: " + message});
    QCOMPARE(bookCount(kTableKm1), km1Book);
    QCOMPARE(timesSum(kTableKm1), km1Times);
    QCOMPARE(bookCount(kTableKm4), km4Book);
    QCOMPARE(timesSum(kTableKm4), km4Times);
    QCOMPARE(Find<QLabel>(w, "lblMsg")->text(), "当前题库错题数量有：" + countLine + " 题");
    QVERIFY(w->isVisible());
}

void TestSelectors::autoSetIsWrongFalseIsSticky() {
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=1\n");
    fillBook();
    QVERIFY(session.start());
    QVERIFY(!Panel()->AutoSetIsWrongFalse);
    ClickEntry(OpenFrame(5), 4);
    QCheckBox* box4 = Find<QCheckBox>(FrmKm4Wrong, "cbAutoSetIsWrongFalse");
    QCOMPARE(box4->text(), QString("答对的试题从错题练习中自动去除"));
    Click(Find<QPushButton>(FrmKm4Wrong, "sbtnRandom"));
    QVERIFY(!Panel()->AutoSetIsWrongFalse); // unticked: nothing raised
    ClickEntry(OpenFrame(2), 4);
    QCheckBox* box1 = Find<QCheckBox>(FrmKm1Wrong, "cbAutoSetIsWrongFalse");
    box1->setChecked(true);
    Click(Find<QPushButton>(FrmKm1Wrong, "sbtnRandom"));
    QVERIFY(Panel()->AutoSetIsWrongFalse);
    QVERIFY(QuestionCaption().endsWith("「05.错题练习／随机练习」"));
    ClickEntry(OpenFrame(2), 4);
    QVERIFY(box1->isChecked()); // the box keeps its state between showings
    box1->setChecked(false);
    Click(Find<QPushButton>(FrmKm1Wrong, "sbtnOrder"));
    QVERIFY(Panel()->AutoSetIsWrongFalse);
}

OSTREL_GUI_TEST_MAIN(TestSelectors)
#include "TestSelectors.moc"
