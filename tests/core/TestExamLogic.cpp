// The mock exam's rules without windows: which paper, its statement and titles, drawing it from a bank,
// the marks of a commit, the score and the clock.
#include "core/exam/ExamClock.h"
#include "core/exam/ExamPaper.h"
#include "core/exam/ExamScoring.h"
#include "core/practice/SheetRecord.h"
#include "core/store/DrvHelper.h"
#include "tests/TestBank.h"

#include <QtTest>

Q_DECLARE_METATYPE(ExamPaper)

namespace {

// Questions drawn per chapter 1 … 7 by each paper.
QList<int> quotaOf(ExamPaper paper) {
    switch (paper) {
    case ExamPaper::SmallCar:
        return {34, 32, 22, 12, 0, 0, 0};
    case ExamPaper::Bus:
        return {34, 17, 22, 12, 15, 0, 0};
    case ExamPaper::Truck:
        return {34, 17, 22, 12, 0, 15, 0};
    case ExamPaper::Restoration:
        return {44, 23, 33, 0, 0, 0, 0};
    case ExamPaper::SubjectFour:
        return {6, 13, 5, 6, 11, 7, 2};
    }
    return {};
}

// Count per chapter 1 … 7 of the drawn paper, and its ids in the order drawn.
struct Drawn {
    QList<int> perChapter = QList<int>(7, 0);
    QStringList ids;
};
Drawn draw(ExamPaper paper) {
    Drawn drawn;
    ResultTable rows = DrvQuery(PaperStatement(paper));
    for (; !rows.Eof(); rows.Next())
        drawn.ids << rows.FieldValue("id");
    const QString table = PaperTableOf(paper);
    ResultTable chapters = DrvQuery("select ChapterID, count(*) as n from " + table + " where id in (" +
                                    drawn.ids.join(',') + ") group by ChapterID");
    for (; !chapters.Eof(); chapters.Next())
        drawn.perChapter[chapters.FieldValue("ChapterID").toInt() - 1] = chapters.FieldValue("n").toInt();
    return drawn;
}

// A record as the exam writes it: answered with `mark`, or "-1" for unanswered.
QString examRecord(int number, const QString& mark) {
    return RecordWithAnswer(NewSheetRecord(number, QString::number(number), "tb_Test_Km1"), "", "-1",
                            mark == "-1" ? "" : "A", mark);
}

} // namespace

class TestExamLogic : public QObject {
    Q_OBJECT
  private slots:
    void paperByClassAndSubject_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("car");
        QTest::addColumn<ExamPaper>("paper");
        QTest::newRow("small car") << 0 << 1 << ExamPaper::SmallCar;
        QTest::newRow("bus") << 0 << 2 << ExamPaper::Bus;
        QTest::newRow("truck") << 0 << 3 << ExamPaper::Truck;
        QTest::newRow("restoration") << 0 << 4 << ExamPaper::Restoration;
        QTest::newRow("subject-four bank sits the small car") << 0 << 5 << ExamPaper::SmallCar;
        QTest::newRow("unknown class 0") << 0 << 0 << ExamPaper::SmallCar;
        QTest::newRow("unknown class 99") << 0 << 99 << ExamPaper::SmallCar;
        QTest::newRow("unknown class -1") << 0 << -1 << ExamPaper::SmallCar;
        QTest::newRow("subject four, bus class") << 1 << 2 << ExamPaper::SubjectFour;
        QTest::newRow("subject four, its own class") << 1 << 5 << ExamPaper::SubjectFour;
    }
    void paperByClassAndSubject() {
        QFETCH(int, subject);
        QFETCH(int, car);
        QTEST(PaperFor(subject, car), "paper");
    }

    void paperLinesAsWritten_data() {
        QTest::addColumn<ExamPaper>("paper");
        QTest::addColumn<QStringList>("lines");
        const QString ch1of34 = " select * from (select id,Answer from tb_Test_Km1 where ChapterID= 1 order "
                                "by random() limit 34 )union ";
        const QString ch3of22 = " select * from (select id,Answer from tb_Test_Km1 where ChapterID= 3 order "
                                "by random() limit 22 )union ";
        const QString ch2of17 = " select * from (select id,Answer from tb_Test_Km1 where ChapterID= 2 order "
                                "by random() limit 17 )union ";
        const QString ch4of12 = " select * from (select id,Answer from tb_Test_Km1 where ChapterID= 4 order "
                                "by random() limit 12 )union ";
        QTest::newRow("small car") << ExamPaper::SmallCar
                                   << QStringList{ch1of34,
                                                  " select * from (select id,Answer from tb_Test_Km1 where "
                                                  "ChapterID= 2 order by random() limit 32 )union ",
                                                  ch3of22,
                                                  " select * from (select id,Answer from tb_Test_Km1 where "
                                                  "ChapterID= 4 order by random() limit 12)       "};
        QTest::newRow("bus") << ExamPaper::Bus
                             << QStringList{ch1of34, ch2of17, ch3of22, ch4of12,
                                            " select * from (select id,Answer from tb_Test_Km1 where "
                                            "ChapterID= 5 order by random() limit 15)       "};
        QTest::newRow("truck") << ExamPaper::Truck
                               << QStringList{ch1of34, ch2of17, ch3of22, ch4of12,
                                              " select * from (select id,Answer from tb_Test_Km1 where "
                                              "ChapterID= 6 order by random() limit 15)       "};
        QTest::newRow("restoration") << ExamPaper::Restoration
                                     << QStringList{" select * from (select id,Answer from tb_Test_Km1 where "
                                                    "ChapterID= 1 order by random() limit 44 )union ",
                                                    " select * from (select id,Answer from tb_Test_Km1 where "
                                                    "ChapterID= 2 order by random() limit 23 )union ",
                                                    " select * from (select id,Answer from tb_Test_Km1 where "
                                                    "ChapterID= 3 order by random() limit 33)       "};
        QTest::newRow("subject four") << ExamPaper::SubjectFour
                                      << QStringList{" select * from (select id,Answer from tb_Test_Km4 "
                                                     "where ChapterID= 1 order by random() limit 6 )union ",
                                                     " select * from (select id,Answer from tb_Test_Km4 "
                                                     "where ChapterID= 2 order by random() limit 13 )union ",
                                                     " select * from (select id,Answer from tb_Test_Km4 "
                                                     "where ChapterID= 3 order by random() limit 5  )union ",
                                                     " select * from (select id,Answer from tb_Test_Km4 "
                                                     "where ChapterID= 4 order by random() limit 6  )union ",
                                                     " select * from (select id,Answer from tb_Test_Km4 "
                                                     "where ChapterID= 5 order by random() limit 11 )union ",
                                                     " select * from (select id,Answer from tb_Test_Km4 "
                                                     "where ChapterID= 6 order by random() limit 7  )union ",
                                                     " select * from (select id,Answer from tb_Test_Km4 "
                                                     "where ChapterID= 7 order by random() limit 2)        "};
    }
    void paperLinesAsWritten() {
        QFETCH(ExamPaper, paper);
        QFETCH(QStringList, lines);
        QCOMPARE(PaperLines(paper), lines);
        QCOMPARE(PaperStatement(paper), lines.join("\r\n") + "\r\n");
    }

    void titlesAndTables_data() {
        QTest::addColumn<ExamPaper>("paper");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("table");
        QTest::newRow("small car") << ExamPaper::SmallCar << "驾驶理论考试系统【小车类（科目一）】"
                                   << "tb_Test_Km1";
        QTest::newRow("bus") << ExamPaper::Bus << "驾驶理论考试系统【客车类（科目一）】"
                             << "tb_Test_Km1";
        QTest::newRow("truck") << ExamPaper::Truck << "驾驶理论考试系统【货车类（科目一）】"
                               << "tb_Test_Km1";
        QTest::newRow("restoration") << ExamPaper::Restoration << "驾驶理论考试系统【恢复驾驶资格类】"
                                     << "tb_Test_Km1";
        QTest::newRow("subject four")
            << ExamPaper::SubjectFour << "驾驶理论考试系统【安全文明驾驶常识类（科目三，俗称科目四）】"
            << "tb_Test_Km4";
    }
    void titlesAndTables() {
        QFETCH(ExamPaper, paper);
        QTEST(PaperTitle(paper), "title");
        QTEST(PaperTableOf(paper), "table");
    }

    void quotasDrawnFromBank_data() {
        QTest::addColumn<ExamPaper>("paper");
        QTest::addColumn<int>("total");
        QTest::newRow("small car") << ExamPaper::SmallCar << 100;
        QTest::newRow("bus") << ExamPaper::Bus << 100;
        QTest::newRow("truck") << ExamPaper::Truck << 100;
        QTest::newRow("restoration") << ExamPaper::Restoration << 100;
        QTest::newRow("subject four") << ExamPaper::SubjectFour << 50;
    }
    void quotasDrawnFromBank() {
        QFETCH(ExamPaper, paper);
        FixtureBank bank(ExamContent({60, 45, 45, 20, 20, 20}, {10, 20, 10, 10, 15, 10, 5}));
        const Drawn first = draw(paper);
        const Drawn second = draw(paper);
        QTEST(int(first.ids.size()), "total");
        QCOMPARE(first.perChapter, quotaOf(paper));
        QCOMPARE(second.perChapter, quotaOf(paper));
        QCOMPARE(int(QSet<QString>(first.ids.begin(), first.ids.end()).size()),
                 int(first.ids.size())); // no repeats
        QVERIFY2(first.ids != second.ids, "two papers drawn one after the other are drawn independently");
    }

    void shortChapterGivesAllItHas() {
        FixtureBank bank(ExamContent({60, 45, 45, 5}, {10, 20, 10, 10, 15, 10, 1}));
        const Drawn car = draw(ExamPaper::SmallCar);
        QCOMPARE(car.perChapter, QList<int>({34, 32, 22, 5, 0, 0, 0}));
        QCOMPARE(int(car.ids.size()), 93);
        const Drawn four = draw(ExamPaper::SubjectFour);
        QCOMPARE(four.perChapter, QList<int>({6, 13, 5, 6, 11, 7, 1}));
        const Drawn bus = draw(ExamPaper::Bus); // the bank has no chapter 5
        QCOMPARE(bus.perChapter, QList<int>({34, 17, 22, 5, 0, 0, 0}));
    }

    void commitMarks_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("mark");
        QTest::newRow("right, subject one") << true << "tb_Test_Km1"
                                            << "1";
        QTest::newRow("right, subject four") << true << "tb_Test_Km4"
                                             << "2";
        QTest::newRow("wrong, subject one") << false << "tb_Test_Km1"
                                            << "0";
        QTest::newRow("wrong, subject four") << false << "tb_Test_Km4"
                                             << "0";
    }
    void commitMarks() {
        QFETCH(bool, right);
        QFETCH(QString, table);
        QTEST(CommitMark(right, table), "mark");
    }

    void markPoints() {
        QCOMPARE(MarkPoints("1"), 1);
        QCOMPARE(MarkPoints("2"), 2);
        for (const QString& none : QStringList{"0", "-1", "", "3", "x"})
            QCOMPARE(MarkPoints(none), 0);
        QCOMPARE(SheetCellColour(examRecord(1, "2")), CellColour::Green);
        QCOMPARE(SheetCellColour(examRecord(1, "1")), CellColour::Green);
        QCOMPARE(SheetCellColour(examRecord(1, "0")), CellColour::Red);
        QCOMPARE(SheetCellColour(examRecord(1, "-1")), CellColour::Teal);
    }

    void score_data() {
        QTest::addColumn<int>("ones");
        QTest::addColumn<int>("twos");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("unanswered");
        QTest::addColumn<int>("empty");
        QTest::addColumn<QString>("text");
        QTest::newRow("92 of 100") << 92 << 0 << 5 << 3 << 0 << "得分：92分";
        QTest::newRow("46 of 50, two points each") << 0 << 46 << 4 << 0 << 0 << "得分：92分";
        QTest::newRow("all 50 right") << 0 << 50 << 0 << 0 << 0 << "得分：100分";
        QTest::newRow("nothing answered") << 0 << 0 << 0 << 100 << 0 << "得分：0分";
        QTest::newRow("short paper, empty cells") << 90 << 0 << 3 << 0 << 7 << "得分：90分";
    }
    void score() {
        QFETCH(int, ones);
        QFETCH(int, twos);
        QFETCH(int, wrong);
        QFETCH(int, unanswered);
        QFETCH(int, empty);
        QStringList records;
        for (const auto& [count, mark] :
             {std::pair{ones, "1"}, {twos, "2"}, {wrong, "0"}, {unanswered, "-1"}})
            for (int i = 0; i < count; ++i)
                records << examRecord(int(records.size()) + 1, mark);
        for (int i = 0; i < empty; ++i)
            records << QString();
        QTEST(ScoreText(PaperScore(records)), "text");
    }

    void clock_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("first second") << "45:00"
                                      << "44:59";
        QTest::newRow("minute boundary") << "10:00"
                                         << "09:59";
        QTest::newRow("last second") << "00:01"
                                     << "00:00";
        QTest::newRow("below midnight wraps") << "00:00"
                                              << "59:59";
        QTest::newRow("one digit read") << "5:7"
                                        << "05:06";
        QTest::newRow("no clock reading") << "abc"
                                          << "00:00";
        QTest::newRow("minutes past the hour") << "75:00"
                                               << "00:00";
    }
    void clock() {
        QFETCH(QString, before);
        QTEST(ClockAfterTick(before), "after");
    }

    void clockRunsOutAfter2700Ticks() {
        QString clock = ClockText(kExamSeconds);
        QCOMPARE(clock, QString("45:00"));
        QCOMPARE(ClockSeconds(clock), std::optional<int>(2700));
        int ticks = 0;
        while (clock != kClockRanOut && ticks < 5000) {
            clock = ClockAfterTick(clock);
            ++ticks;
        }
        QCOMPARE(ticks, 2700);
    }
};

QTEST_MAIN(TestExamLogic)
#include "TestExamLogic.moc"
