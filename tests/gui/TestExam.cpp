// The mock exam driven through its windows: the way in, the paper on the sheet, answering and the wrong-
// question book, the clock, the confirmation and the score.
#include "core/history/ScoreHistory.h"
#include "core/practice/AnswerRules.h"
#include "core/practice/SheetRecord.h"
#include "core/progress/ProgressStore.h"
#include "core/settings/IniHelper.h"
#include "core/store/DrvHelper.h"
#include "exam/Mock0Frm.h"
#include "exam/Mock1Frm.h"
#include "exam/Mock2Frm.h"
#include "exam/ScoreHistoryFrm.h"
#include "exam/SubmitFrm.h"
#include "guide/ShowGuideFrm.h"
#include "tests/TestBank.h"
#include "tests/gui/SideBarTestSupport.h"
#include "widgets/BigPicFrm.h"
#include "widgets/LearnerProgress.h"
#include "widgets/PracticeHost.h"
#include "widgets/WindowRegistry.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>

namespace {

// Enough questions in every chapter for every paper.
BankContent fullBank() {
    // The first list gives subject one's six chapters and the second subject four's seven. Every
    // quota the tests expect fits under them: for example 34 of 60 in chapter 1, and 13 of 20 in
    // subject-four chapter 2.
    return ExamContent({60, 45, 45, 20, 20, 20}, {10, 20, 10, 10, 15, 10, 5});
}

// The default arguments take the caller's file and line and pass them on to Find. So a failed
// lookup names the test line, not this helper.
template <typename Control = QWidget>
Control* exam(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return Find<Control>(FrmMock2, name, file, line);
}
// Passes the caller's position on, as exam does.
QPushButton* examButton(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return exam<QPushButton>(name, file, line);
}
// Passes the caller's position on, as exam does.
QString examText(const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return exam<QLabel>(name, file, line)->text();
}
// The answer sheet of the exam window. Its cells hold one question each, ten to a row.
AnswerSheet* sheet() {
    return exam<AnswerSheet>("sgUp");
}
// Question n lies at column (n − 1) % 10 and row (n − 1) / 10. For example, question 93 is
// record(2, 9) and question 37 is record(6, 3).
QString record(int n) {
    return sheet()->sheet()->record((n - 1) % 10, (n - 1) / 10);
}
// A short name for BankValue, used by the many checks on the wrong-question columns.
QString bank(const QString& sql) {
    return BankValue(sql);
}

// The way in from the start window: the subject set, the window shown, 确定 clicked.
void startPaper(int subject) {
    // The subject is set before the window is shown, because closing the start window resets it to
    // 0. Subject 0 gives the subject-one paper and 1 the subject-four paper.
    FrmMock1->ExamSubject = subject;
    FrmMock1->showMaximized();
    Click(Find<QPushButton>(FrmMock1, "btnStart"));
}

// A paper of known questions, in id order, started as a new exam.
void loadKnownPaper(const QString& table, const QStringList& ids) {
    // The table must be set before LoadPaper. Ordering by id makes question n the n-th id listed,
    // so a test knows each question's key in advance.
    FrmMock2->PaperTable = table;
    FrmMock2->LoadPaper(SqlText({" select id, Answer ", " from " + table,
                                 " where id in ( " + ids.join(',') + " ) ", " order by id "}));
    FrmMock2->StartExam();
}

// Reads the question ids back from the sheet records in question order. This lets tests compare
// papers and check that a paper was left unchanged.
QStringList paperIds() {
    QStringList ids;
    for (int n = 1; n <= FrmMock2->QuestionCount; ++n)
        ids << ParseSheetRecord(record(n)).id;
    return ids;
}

// Questions of the loaded paper per chapter 1 … 7.
QList<int> perChapter() {
    // Chapter k is counted at index k − 1. A chapter the paper does not draw from stays 0.
    QList<int> counts(7, 0);
    ResultTable rows = DrvQuery("select ChapterID, count(*) as n from " + FrmMock2->PaperTable +
                                " where id in (" + paperIds().join(',') + ") group by ChapterID");
    // Only chapters that occur come back from the grouped query; each sets its own entry.
    for (; !rows.Eof(); rows.Next())
        counts[rows.FieldValue("ChapterID").toInt() - 1] = rows.FieldValue("n").toInt();
    return counts;
}

// The marks the tests use are "-1" for unanswered and "0" for wrong. A right answer is "1" on a
// subject-one paper and "2" on a subject-four paper.
int recordsWithMark(const QString& mark) {
    int count = 0;
    for (int n = 1; n <= FrmMock2->QuestionCount; ++n)
        count += ParseSheetRecord(record(n)).mark == mark;
    return count;
}

// Builds the names btnA to btnD from the letter.
QPushButton* letterButton(QChar letter) {
    return FrmMock2->findChild<QPushButton*>(QStringLiteral("btn") + letter);
}

// Answers the current question through its buttons, rightly or wrongly.
void answerCurrent(bool right) {
    // Reads the current question's key and answers through the same buttons a learner would use.
    const QString answer = FrmMock2->CorrectAnswer;
    switch (JudgingKind(FrmMock2->CurrentSpecialID)) {
    case AnswerKind::Judgement:
        // For a judgement, the tick is clicked exactly when the key being "对" agrees with the
        // wanted outcome.
        Click(examButton((answer == "对") == right ? "btnRight" : "btnWrong"));
        break;
    case AnswerKind::Single:
        // A wrong single answer is B when the key is A, and A otherwise. Either way it differs
        // from the key.
        Click(letterButton(right ? answer[0] : answer == "A" ? QChar('B') : QChar('A')));
        break;
    case AnswerKind::Multiple:
        // A wrong multiple answer is the lone letter C when the key is B, and the lone letter B
        // otherwise. Neither can equal the key. The letters are then committed with 选好了.
        for (QChar letter : right ? answer : (answer == "B" ? QString("C") : QString("B")))
            Click(letterButton(letter));
        Click(examButton("btnSelectedOK"));
        break;
    // A question whose kind has no answer buttons stops the test here.
    case AnswerKind::None:
        QFAIL("a question without answer buttons");
    }
}

// The colour the learner sees in the sheet cell of question n (away from its number).
QColor cellColour(int n) {
    // Grabs what the viewport actually draws, not what the model holds.
    const QImage shot = sheet()->viewport()->grab().toImage();
    const QRect cell = sheet()->visualRect(sheet()->model()->index((n - 1) / 10, (n - 1) % 10));
    // Samples 3 pixels in from the cell's corner, away from the number drawn in its middle, so the
    // cell's fill is read.
    return shot.pixelColor(cell.topLeft() + QPoint(3, 3));
}

QStringList tick(int times) {
    // Calls the timer's slot directly. Each call stands for one second without waiting real time:
    // one call turns 45:00 into 44:59, and 2700 calls use up the full 45 minutes.
    for (int i = 0; i < times; ++i)
        FrmMock2->tmTimeoutTimer();
    return Dialogs::Shown();
}

// Distinct opaque colours of a picture: an empty canvas has none.
int drawnColours(const QPixmap& picture) {
    // Samples every third pixel in both directions and counts only fully opaque colours, so a
    // transparent canvas gives 0.
    const QImage image = picture.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
    return int(colours.size());
}

bool textFits(QWidget* control, const QString& text) {
    const QFontMetrics metrics(control->font());
    for (const QString& line : text.split('\n'))
        if (metrics.horizontalAdvance(line) > control->width())
            return false;
    // The text fits if no line is wider than the control and all its lines together are no taller
    // than the control.
    return metrics.height() * int(text.split('\n').size()) <= control->height();
}

} // namespace

class TestExam : public QObject {
    Q_OBJECT
  private slots:
    // Clears the dialog log so each test counts only its own messages.
    void init() { Dialogs::Shown().clear(); }

    // item is the side-bar entry to open, title the exam window's expected title, and count the
    // number of questions on the paper.
    void wayInFromSideBar_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("count");
        QTest::newRow("subject one") << 2 << "驾驶理论考试系统【小车类（科目一）】" << 100;
        QTest::newRow("subject four")
            << 5 << "驾驶理论考试系统【安全文明驾驶常识类（科目三，俗称科目四）】" << 50;
    }
    void wayInFromSideBar() {
        QFETCH(int, item);
        GuiSession session(fullBank());
        QVERIFY(session.start());
        // Opens the side-bar frame for the item and clicks one of its entries, which must lead to
        // the exam notice window.
        ClickEntry(OpenFrame(item), 5);
        QVERIFY(FrmMock0->isVisible());
        QCOMPARE(FrmMock0->windowTitle(), QString("全真模拟"));
        QCOMPARE(Find<QGroupBox>(FrmMock0, "sGroupBox1")->title(), QString("考试说明"));
        QCOMPARE(
            Find<QLabel>(FrmMock0, "sLabel1")->text(),
            QString("100%完全仿真车管所考试比例抽题。\n\n在练习中尽快适应考试环境，消除考试时的怯考心理。\n\n"
                    "组题方式：按公安部规定的比例关系随机抽取、组合。\n\n"
                    "合格标准：满分为  100 分，成绩达到  90 分的为合格。"));
        QVERIFY(!(FrmMock0->windowFlags() & Qt::WindowMaximizeButtonHint) &&
                !(FrmMock0->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(FrmMock0->minimumSize(), FrmMock0->maximumSize()); // fixed size

        // The notice window's button closes the notice and opens the maximised start window.
        Click(Find<QPushButton>(FrmMock0, "sSpeedButton1"));
        QVERIFY(!FrmMock0->isVisible());
        QVERIFY(FrmMock1->isVisible() && FrmMock1->isMaximized());
        QCOMPARE(FrmMock1->windowTitle(), QString("驾驶理论考试系统"));
        QPushButton* start = Find<QPushButton>(FrmMock1, "btnStart");
        QCOMPARE(start->text(), QString("确定"));
        QCOMPARE(FrmMock1->childAt(start->geometry().center()), start); // on top of the picture

        Click(start);
        QVERIFY(!FrmMock1->isVisible());
        QVERIFY(FrmMock2->isVisible());
        QCOMPARE(FrmMock1->ExamSubject, 0); // reset when the start window closed
        QTEST(FrmMock2->windowTitle(), "title");
        QTEST(FrmMock2->QuestionCount, "count");
        QVERIFY(examText("lblQuestion").startsWith("1. "));
        QCOMPARE(sheet()->currentIndex(), sheet()->model()->index(0, 0));
        // The clock starts at 45:00 and is already running. No score is shown and submitting is
        // allowed.
        QCOMPARE(examText("lblTimeout"), QString("45:00"));
        QVERIFY(exam<QTimer>("tmTimeout")->isActive());
        QCOMPARE(examText("lblUserScore"), QString());
        QVERIFY(examButton("btnSubmit")->isEnabled());
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void closingStartWindowResetsSubject() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        FrmMock1->ExamSubject = 1;
        FrmMock1->showMaximized();
        // Closing without starting resets the subject to 0 and draws no paper.
        FrmMock1->close();
        QCOMPARE(FrmMock1->ExamSubject, 0);
        QVERIFY(!FrmMock2->isVisible()); // no paper composed
        QCOMPARE(FrmMock2->QuestionCount, 0);
    }

    void startButtonBesideItsRequest_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("button");
        // The expected positions are the window centre, with halves rounded to even, plus (70,
        // 35). For 1001 × 701 the centre (500.5, 350.5) rounds to (500, 350), giving (570, 385).
        // For 1003 × 703, (501.5, 351.5) rounds to (502, 352), giving (572, 387).
        QTest::newRow("odd halves tie to even, down") << QSize(1001, 701) << QPoint(570, 385);
        QTest::newRow("odd halves tie to even, up") << QSize(1003, 703) << QPoint(572, 387);
        QTest::newRow("even size") << QSize(1600, 1000) << QPoint(870, 535);
    }
    void startButtonBesideItsRequest() {
        QFETCH(QSize, window);
        GuiSession session(fullBank());
        QVERIFY(session.start());
        FrmMock1->resize(window);
        // A hidden window gets its resize event only when it is shown. FormResize is therefore
        // called directly, so the button is placed before the position check.
        FrmMock1->FormResize();
        QTEST(Find<QPushButton>(FrmMock1, "btnStart")->pos(), "button");
        FrmMock1->show(); // the picture is drawn when the window is first shown
        QCOMPARE(FrmMock1->size(), window);
        QLabel* picture = Find<QLabel>(FrmMock1, "Image1");
        QCOMPARE(picture->geometry(), FrmMock1->rect());
        // The picture keeps its own size of 801 × 609 and sits centred in a label that fills the
        // window.
        QCOMPARE(picture->pixmap().size(), QSize(801, 609)); // unscaled, centred
        QCOMPARE(picture->alignment(), Qt::AlignCenter);
        QVERIFY(drawnColours(picture->pixmap()) > 20); // the drawing is there, not an empty canvas
        // The button lies on the spot drawn for it beside the request, at (468, 337) of the picture.
        const QPoint pictureCorner((window.width() - 801) / 2, (window.height() - 609) / 2);
        // The picture's corner uses integer halves, while the button uses halves rounded to even.
        // That can shift them one pixel apart, hence the tolerance of 1. For example, 1600 × 1000
        // gives a corner of (399, 195) and a button at (870, 535), or (471, 340) on the picture.
        const QPoint onPicture = Find<QPushButton>(FrmMock1, "btnStart")->pos() - pictureCorner;
        QVERIFY2(qAbs(onPicture.x() - 470) <= 1 && qAbs(onPicture.y() - 339) <= 1,
                 qPrintable(QString("%1,%2").arg(onPicture.x()).arg(onPicture.y())));
    }

    // Each row gives the class in the config, the subject, the expected title and table, the
    // questions per chapter 1 to 7, and the sheet's row count. Every subject-one quota sums to 100
    // and the subject-four quota to 50.
    void paperByClass_data() {
        QTest::addColumn<int>("car");
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<int>>("quota");
        QTest::addColumn<int>("rows");
        QTest::newRow("small car") << 1 << 0 << "驾驶理论考试系统【小车类（科目一）】"
                                   << "tb_Test_Km1" << QList<int>{34, 32, 22, 12, 0, 0, 0} << 10;
        QTest::newRow("bus") << 2 << 0 << "驾驶理论考试系统【客车类（科目一）】"
                             << "tb_Test_Km1" << QList<int>{34, 17, 22, 12, 15, 0, 0} << 10;
        QTest::newRow("truck") << 3 << 0 << "驾驶理论考试系统【货车类（科目一）】"
                               << "tb_Test_Km1" << QList<int>{34, 17, 22, 12, 0, 15, 0} << 10;
        QTest::newRow("restoration") << 4 << 0 << "驾驶理论考试系统【恢复驾驶资格类】"
                                     << "tb_Test_Km1" << QList<int>{44, 23, 33, 0, 0, 0, 0} << 10;
        // Class 5 sitting subject one gets the same paper as the small car.
        QTest::newRow("subject-four class sits the small car")
            << 5 << 0 << "驾驶理论考试系统【小车类（科目一）】"
            << "tb_Test_Km1" << QList<int>{34, 32, 22, 12, 0, 0, 0} << 10;
        // Subject four does not depend on the class; the bus class gets the common 50-question
        // paper.
        QTest::newRow("subject four from the bus class")
            << 2 << 1 << "驾驶理论考试系统【安全文明驾驶常识类（科目三，俗称科目四）】"
            << "tb_Test_Km4" << QList<int>{6, 13, 5, 6, 11, 7, 2} << 5;
    }
    void paperByClass() {
        QFETCH(int, car);
        QFETCH(int, subject);
        QFETCH(QList<int>, quota);
        // The class comes from the Car key in the session's config.
        GuiSession session(fullBank(), QString("[RivadeZara]\nCar=%1\n").arg(car));
        QVERIFY(session.start());
        startPaper(subject);
        QTEST(FrmMock2->windowTitle(), "title");
        QTEST(FrmMock2->PaperTable, "table");
        QTEST(sheet()->rows(), "rows");
        QCOMPARE(perChapter(), quota);
        QCOMPARE(IniValue("Car"), QString::number(car)); // the exam never switches the bank
        // A second 确定 draws again. The chapter quota must stay the same while the ids differ.
        const QStringList first = paperIds();
        startPaper(subject);
        QCOMPARE(perChapter(), quota);
        QVERIFY2(paperIds() != first, "a new paper is drawn at every 确定");
    }

    // Chapter 4 holds only 5 questions against its quota of 12. So the paper has 34 + 32 + 22 + 5
    // = 93 questions instead of 100.
    void bankTooSmallGivesShorterPaper() {
        GuiSession session(ExamContent({60, 45, 45, 5}, {10, 20, 10, 10, 15, 10, 5}),
                           "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        startPaper(0);
        QCOMPARE(FrmMock2->QuestionCount, 93);
        QCOMPARE(perChapter(), QList<int>({34, 32, 22, 5, 0, 0, 0}));
        // The sheet keeps 10 rows. Question 93 ends at column 2 of row 9, and the cells after it
        // are empty.
        QCOMPARE(sheet()->rows(), 10);
        QCOMPARE(sheet()->sheet()->number(2, 9), QString("93"));
        QCOMPARE(sheet()->sheet()->number(3, 9), QString());
        QCOMPARE(sheet()->sheet()->record(3, 9), QString());

        // Question 93 is answered rightly first, so its record can be compared after the clicks on
        // the empty cell.
        FrmMock2->SelectQuestion(93);
        answerCurrent(true);
        const QString answered = record(93);
        // A click on an empty cell of the last row: the display keeps question 93 and answer keys do nothing.
        const QModelIndex empty = sheet()->model()->index(9, 3);
        // Model index (9, 3) is the cell that question 94 would take. It holds no question.
        QTest::mouseClick(sheet()->viewport(), Qt::LeftButton, {}, sheet()->visualRect(empty).center());
        QVERIFY(FrmMock2->CurrentCell.isEmpty());
        QVERIFY(examText("lblQuestion").startsWith("93. "));
        // Even with the answer buttons forcibly enabled, clicks on an empty cell change no record.
        // They also book nothing wrong in subject one.
        for (const char* name : {"btnA", "btnB", "btnC", "btnD", "btnRight", "btnWrong", "btnSelectedOK"}) {
            examButton(name)->setEnabled(true);
            examButton(name)->click();
        }
        QCOMPARE(record(93), answered);
        QCOMPARE(sheet()->sheet()->record(3, 9), QString());
        QCOMPARE(bank("select sum(WrongTimes) from tb_Test_Km1"), QString("0"));
        // From an empty cell, the next button goes to question 1.
        Click(examButton("btnNext")); // from an empty cell to question 1
        QCOMPARE(FrmMock2->CurrentNo, 1);
        // Only question 93 was answered, and a right subject-one answer scores 1.
        FrmMock2->SubmitPaper();
        QCOMPARE(examText("lblUserScore"), QString("得分：1分"));
    }

    void sheetOfTheTwoPapers_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("count");
        QTest::newRow("100 questions") << 0 << 100;
        QTest::newRow("50 questions") << 1 << 50;
    }
    void sheetOfTheTwoPapers() {
        QFETCH(int, subject);
        QFETCH(int, count);
        GuiSession session(fullBank());
        QVERIFY(session.start());
        startPaper(subject);
        // Ten columns and one row per ten questions: 10 rows for 100 questions and 5 for 50.
        QCOMPARE(sheet()->columns(), 10);
        QCOMPARE(sheet()->rows(), count / 10);
        const QModelIndex last = sheet()->model()->index(count / 10 - 1, 9);
        QCOMPARE(last.data().toString(), QString::number(count));
        // Fixed cell sizes of 23 × 29 let the whole sheet show without scroll bars.
        QCOMPARE(sheet()->columnWidth(4), 23);
        QCOMPARE(sheet()->rowHeight(2), 29);
        QVERIFY(!sheet()->verticalScrollBar()->isVisible() && !sheet()->horizontalScrollBar()->isVisible());
        QVERIFY(sheet()->viewport()->rect().contains(sheet()->visualRect(last))); // the whole sheet in view
        // Column 6 of row 3 holds question 37.
        QCOMPARE(sheet()->sheet()->number(6, 3), QString("37"));

        // Past both ends.
        FrmMock2->SelectQuestion(count);
        // The next button after the last question wraps to question 1. The previous button on
        // question 1 stays there.
        Click(examButton("btnNext"));
        QCOMPARE(FrmMock2->CurrentNo, 1);
        QCOMPARE(sheet()->currentIndex(), sheet()->model()->index(0, 0));
        QVERIFY(examText("lblQuestion").startsWith("1. "));
        Click(examButton("btnPre"));
        QCOMPARE(FrmMock2->CurrentNo, 1);
        QVERIFY(examText("lblQuestion").startsWith("1. "));
        Click(examButton("btnNext"));
        QCOMPARE(sheet()->currentIndex(), sheet()->model()->index(0, 1));
        QVERIFY(examText("lblQuestion").startsWith("2. "));
        // A click on the sheet shows that question.
        QTest::mouseClick(sheet()->viewport(), Qt::LeftButton, {},
                          sheet()->visualRect(sheet()->model()->index(3, 6)).center());
        // Model row 3, column 6 is question 3 × 10 + 6 + 1 = 37.
        QCOMPARE(FrmMock2->CurrentNo, 37);
        QVERIFY(examText("lblQuestion").startsWith("37. "));
    }

    void commitsWithoutAutomaticAdvance() {
        GuiSession session(fullBank(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        // With automatic advance off, each answer leaves its question on screen for the checks
        // that follow.
        loadKnownPaper("tb_Test_Km1", {"1", "2", "3"}); // single B, multiple AC, judgement 对
        QVERIFY(!exam<QCheckBox>("ckbAutoNext")->isChecked());
        QCOMPARE(examText("lblQuestion"), QString("1. 科目一第1章试题1\n\nA. 甲\nB. 乙\nC. 丙\nD. 丁"));
        QCOMPARE(examText("lblMsg"), QString("单选题，请在备选答案中选择您认为正确的答案！"));
        QVERIFY(exam("lblMsg")->isVisible() && !exam("lblAnswer")->isVisible());
        QVERIFY(!examButton("btnSelectedOK")->isVisible() && !examButton("btnRight")->isVisible());

        // The enabled look is captured now, to be compared with the disabled buttons later.
        const QImage enabledLook = examButton("btnA")->grab().toImage();
        Click(examButton("btnA")); // wrong: the key is B
        // The record holds the answer in brackets and the mark in 【】. Here A is wrong, so the mark
        // is 0.
        QVERIFY(record(1).contains("[A]【0】"));
        QCOMPARE(examText("lblUserAnswer"), QString("A"));
        QCOMPARE(cellColour(1), QColor(255, 0, 0));
        // A wrong answer is booked at once: isWrong becomes 1 and WrongTimes 1.
        QCOMPARE(bank("select isWrong || '/' || WrongTimes from tb_Test_Km1 where id = 1"), QString("1/1"));
        // An answer counts once: the committed question is shown anew with its buttons locked and the right
        // answer beside the learner's, and neither a click nor a key can raise the score.
        for (const char* letter : {"btnA", "btnB", "btnC", "btnD"})
            QVERIFY(!examButton(letter)->isEnabled());
        QVERIFY(!exam("lblMsg")->isVisible() && exam("lblAnswer")->isVisible());
        QCOMPARE(examText("lblAnswer"), QString("B"));
        // The question is answered again three ways: a click, a key on the sheet, and a direct
        // SubmitAnswer. None may change the record or the book.
        Click(examButton("btnB"));
        QTest::keyClick(sheet(), Qt::Key_B);
        FrmMock2->SubmitAnswer("B");
        QVERIFY(record(1).contains("[A]【0】"));
        QCOMPARE(examText("lblUserAnswer"), QString("A"));
        QCOMPARE(bank("select WrongTimes from tb_Test_Km1 where id = 1"), QString("1"));

        Click(examButton("btnNext")); // multiple choice, answer AC
        QCOMPARE(examText("lblMsg"), QString("多选题，请在备选答案中选择您认为正确的答案！"));
        QVERIFY(examButton("btnSelectedOK")->isVisible());
        QStringList shown;
        // Letters toggle and are shown in letter order. C, then A, gives "AC". C again removes it,
        // leaving "A". B then gives "AB".
        for (const char* key : {"btnC", "btnA", "btnC", "btnB"}) {
            Click(examButton(key));
            shown << examText("lblUserAnswer");
        }
        QCOMPARE(shown, QStringList({"C", "AC", "A", "AB"}));
        QVERIFY(record(2).contains("[]【-1】")); // letters only collect
        Click(examButton("btnSelectedOK"));
        // Only 选好了 commits the letters. AB against the key AC is wrong, so the mark is 0.
        QVERIFY(record(2).contains("[AB]【0】"));
        QCOMPARE(bank("select isWrong || '/' || WrongTimes from tb_Test_Km1 where id = 2"), QString("1/1"));
        Click(examButton("btnSelectedOK")); // 选好了 stays enabled, but the answer is not booked again
        Click(examButton("btnC"));
        QVERIFY(record(2).contains("[AB]【0】"));
        QCOMPARE(examText("lblUserAnswer"), QString("AB"));
        QCOMPARE(bank("select WrongTimes from tb_Test_Km1 where id = 2"), QString("1"));

        // Clicking the next button does not answer anything; question 3 is shown unanswered.
        Click(examButton("btnNext")); // judgement, answer 对
        QCOMPARE(examText("lblQuestion"), QString("3. 科目一第1章试题3\n\n"));
        QCOMPARE(examText("lblMsg"), QString("判断题，请判断对错！"));
        QCOMPARE(examButton("btnRight")->text(), QString("√"));
        QCOMPARE(examButton("btnWrong")->text(), QString("X"));
        // The tick and cross take the places of A and B.
        QCOMPARE(examButton("btnRight")->geometry(), examButton("btnA")->geometry());
        QCOMPARE(examButton("btnWrong")->geometry(), examButton("btnB")->geometry());
        QVERIFY(!examButton("btnA")->isVisible());
        Click(examButton("btnRight"));
        QVERIFY(record(3).contains("[对]【1】"));
        // A right judgement gets mark 1 in subject one and books nothing wrong.
        QCOMPARE(bank("select isWrong || '/' || WrongTimes from tb_Test_Km1 where id = 3"), QString("0/0"));

        // Shown anew: the buttons are disabled and the right answer stands beside the learner's.
        Click(examButton("btnPre"));
        // Two steps back return to question 1, which is already answered.
        Click(examButton("btnPre"));
        QCOMPARE(FrmMock2->CurrentNo, 1);
        for (const char* letter : {"btnA", "btnB", "btnC", "btnD"})
            QVERIFY(examButton(letter)->isVisible() && !examButton(letter)->isEnabled());
        // The disabled buttons must look different from the enabled look captured before.
        QVERIFY(examButton("btnA")->grab().toImage() != enabledLook); // and they look it
        QVERIFY(!exam("lblMsg")->isVisible());
        QVERIFY(exam("lblAnswerCaption")->isVisible() && exam("lblAnswer")->isVisible());
        QCOMPARE(examText("lblAnswerCaption"), QString("正确答案："));
        QCOMPARE(examText("lblAnswer"), QString("B"));
        QCOMPARE(examText("lblUserAnswer"), QString("A"));
        QWidget* hintBox = exam("sGroupBox3");
        // The right answer label is the top child at its own centre, so nothing in the hint box
        // covers it.
        QCOMPARE(hintBox->childAt(exam("lblAnswer")->geometry().center()), exam("lblAnswer"));
        Click(examButton("btnNext"));
        QVERIFY(examButton("btnSelectedOK")->isEnabled()); // never disabled
        QVERIFY(!examButton("btnA")->isEnabled());
        Click(examButton("btnNext"));
        // The judgement buttons of question 3 are locked as well.
        QVERIFY(!examButton("btnRight")->isEnabled() && !examButton("btnWrong")->isEnabled());
        // The last answer offered the hand-in once; declined, the paper stays open.
        QCOMPARE(Dialogs::Shown(), QStringList({"confirm: 已答完全部试题，是否交卷？"}));
        // The hand-in was declined because no answer was queued for the confirm dialog.
        QVERIFY(!FrmMock2->PaperSubmitted());
        // The learner's progress file holds each answer once, as it was first given.
        const QVector<AnswerEvent> progress = LearnerProgress().answers(kProgressSubjectOne);
        // There are three answers for three questions: re-answering added no entries. The first
        // was wrong and the third right.
        QCOMPARE(progress.size(), 3);
        QCOMPARE(progress[0].question, 1);
        QVERIFY(!progress[0].right && progress[2].right);
    }

    void subjectFourMarksAndBook() {
        GuiSession session(fullBank(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        loadKnownPaper("tb_Test_Km4", {"3", "6"}); // two judgements, answer 对
        Click(examButton("btnRight"));
        // A right answer on a subject-four paper gets mark 2 and a green cell.
        QVERIFY(record(1).contains("[对]【2】"));
        QCOMPARE(cellColour(1), QColor(0, 128, 0));
        Click(examButton("btnNext"));
        Click(examButton("btnWrong"));
        QVERIFY(record(2).contains("[错]【0】"));
        // booked at once, before submission
        QCOMPARE(bank("select isWrong || '/' || WrongTimes from tb_Test_Km4 where id = 6"), QString("1/1"));
        // Subject four's wrong answers go to tb_Test_Km4, leaving subject one's book untouched.
        QCOMPARE(bank("select count(*) from tb_Test_Km1 where isWrong = 1"), QString("0"));
        FrmMock2->SubmitPaper();
        // One right answer at 2 points each gives 2.
        QCOMPARE(examText("lblUserScore"), QString("得分：2分"));
    }

    void automaticAdvanceWrapsAfterTheLast() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        startPaper(0);
        QVERIFY(exam<QCheckBox>("ckbAutoNext")->isChecked()); // default when the key is missing
        answerCurrent(false);
        QCOMPARE(FrmMock2->CurrentNo, 2); // a wrong answer steps on as well
        // Jumps to the last question, so the next commit shows the wrap.
        FrmMock2->SelectQuestion(100);
        answerCurrent(true);
        // With automatic advance on, answering question 100 wraps to question 1. The answer is
        // still recorded under question 100.
        QCOMPARE(FrmMock2->CurrentNo, 1);
        QVERIFY(examText("lblQuestion").startsWith("1. "));
        QVERIFY(ParseSheetRecord(record(100)).mark == "1");
    }

    void autoNextSettingSharedWithPractice() {
        GuiSession session(fullBank(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        startPaper(0);
        QCheckBox* box = exam<QCheckBox>("ckbAutoNext");
        QCOMPARE(box->text(), QString("自动转到下一题"));
        QVERIFY(!box->isChecked());
        // The exam's checkbox writes the setting to the shared config at once.
        Click(box);
        QVERIFY(session.configText().contains("AutoNext=1"));
        // The main window picks the new value up once told to reload it.
        Panel()->LoadAutoNextSetting();
        QVERIFY(Find<QCheckBox>(FrmMain, "ckbAutoNext")->isChecked());
        // A change made in the main window is written back the same way.
        Click(Find<QCheckBox>(FrmMain, "ckbAutoNext"));
        QVERIFY(session.configText().contains("AutoNext=0"));
        FrmMock2->close();
        startPaper(0); // a new showing reads the setting again
        // The same checkbox widget is reused, and a new showing reads the setting written by the
        // main window.
        QVERIFY(!box->isChecked());
    }

    void countdown_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("window shown") << "shown";
        QTest::newRow("window hidden") << "hidden";
        QTest::newRow("confirmation open") << "confirmation";
    }
    void countdown() {
        QFETCH(QString, where);
        GuiSession session(fullBank());
        QVERIFY(session.start());
        startPaper(0);
        answerCurrent(true);
        QTimer* clock = exam<QTimer>("tmTimeout");
        QVERIFY(clock->isActive());
        // A 1000 ms interval means one slot call per second, so tick stands for elapsed seconds.
        QCOMPARE(clock->interval(), 1000);
        // Hidden, the window keeps its clock running.
        if (where == "hidden")
            FrmMock2->close();
        // The confirmation window opens over the paper while the clock keeps running.
        if (where == "confirmation")
            Click(examButton("btnSubmit"));
        QVERIFY(clock->isActive()); // closing the window or asking for confirmation does not stop the clock
        // One second gives 44:59.
        tick(1);
        QCOMPARE(examText("lblTimeout"), QString("44:59"));
        // 1 + 2698 = 2699 seconds leaves one second, and still nothing is handed in.
        tick(2698);
        QCOMPARE(examText("lblTimeout"), QString("00:01"));
        QCOMPARE(examText("lblUserScore"), QString());
        QVERIFY(Dialogs::Shown().isEmpty());
        // The 2700th second hands the paper in by itself and tells the learner.
        QCOMPARE(tick(1), QStringList({"info: 考试时间结束，已自动交卷"}));
        QCOMPARE(examText("lblTimeout"), QString("00:00"));
        // One right subject-one answer scores 1 point.
        QCOMPARE(examText("lblUserScore"), QString("得分：1分"));
        QVERIFY(!clock->isActive());
        QVERIFY(!examButton("btnSubmit")->isEnabled());
        // The hand-in does not show a hidden window again.
        QCOMPARE(FrmMock2->isVisible(), where != "hidden");
        if (where == "confirmation") {
            QVERIFY(FrmSubmit->isVisible());
            // Confirming after the automatic hand-in gives the same score and no further message.
            Click(Find<QPushButton>(FrmSubmit, "btnSubmit")); // adds up the same marks again
            QVERIFY(!FrmSubmit->isVisible());
            QCOMPARE(examText("lblUserScore"), QString("得分：1分"));
            QCOMPARE(Dialogs::Shown().size(), 1);
        }
    }

    // Each row gives the subject, the counts of right and wrong answers, and the expected score,
    // verdict and unanswered line.
    void scoring_data() {
        QTest::addColumn<int>("subject");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("leftLine");
        // 100 − 92 − 5 = 3 questions are left open, and 92 points pass.
        QTest::newRow("subject one, 92 right, 5 wrong, 3 open") << 0 << 92 << 5 << "得分：92分"
                                                                << "合格"
                                                                << "还有 3 题未作答";
        // Subject four counts 2 points a question, so 46 right gives 92. All 50 are answered, so
        // the unanswered line is empty.
        QTest::newRow("subject four, 46 right") << 1 << 46 << 4 << "得分：92分"
                                                << "合格"
                                                << "";
        QTest::newRow("subject four, all right") << 1 << 50 << 0 << "得分：100分"
                                                 << "合格"
                                                 << "";
        // 89 points is below the 90 needed to pass.
        QTest::newRow("subject one, 89 right") << 0 << 89 << 0 << "得分：89分"
                                               << "不合格"
                                               << "还有 11 题未作答";
        QTest::newRow("nothing answered") << 0 << 0 << 0 << "得分：0分"
                                          << "不合格"
                                          << "还有 100 题未作答";
    }
    void scoring() {
        QFETCH(int, subject);
        QFETCH(int, right);
        QFETCH(int, wrong);
        GuiSession session(fullBank());
        QVERIFY(session.start());
        startPaper(subject);
        // Right answers come first and wrong ones after. Automatic advance is on by default, so
        // each commit moves to the next question.
        for (int i = 0; i < right + wrong; ++i)
            answerCurrent(i < right); // each commit steps on
        QCOMPARE(recordsWithMark(subject == 0 ? "1" : "2"), right);
        QCOMPARE(recordsWithMark("0"), wrong);
        // Every question not answered keeps mark -1.
        QCOMPARE(recordsWithMark("-1"), FrmMock2->QuestionCount - right - wrong);
        const QString table = subject == 0 ? "tb_Test_Km1" : "tb_Test_Km4";
        // Each wrong answer is booked exactly once.
        QCOMPARE(bank("select count(*) from " + table + " where isWrong = 1"), QString::number(wrong));

        // Once every question is answered the hand-in is offered (declined here: no answer queued).
        const bool allAnswered = right + wrong == FrmMock2->QuestionCount;
        // The offer appears only when the last open question has been answered.
        QCOMPARE(Dialogs::Shown(),
                 allAnswered ? QStringList({"confirm: 已答完全部试题，是否交卷？"}) : QStringList());
        QVERIFY(!FrmSubmit->isVisible());

        // The hand-in button opens the confirmation window, which shows the unanswered line. Its
        // own button then scores the paper.
        Click(examButton("btnSubmit"));
        QVERIFY(FrmSubmit->isVisible());
        QTEST(Find<QLabel>(FrmSubmit, "lblUnanswered")->text(), "leftLine");
        Click(Find<QPushButton>(FrmSubmit, "btnSubmit"));
        QVERIFY(!FrmSubmit->isVisible());
        QTEST(examText("lblUserScore"), "score");
        QTEST(examText("lblVerdict"), "verdict");
        QVERIFY(exam("lblVerdict")->isVisible());
        // After scoring, the hand-in button is disabled and the clock is stopped.
        QVERIFY(!examButton("btnSubmit")->isEnabled());
        QVERIFY(!exam<QTimer>("tmTimeout")->isActive());
        // The only message is the earlier offer, when there was one.
        QCOMPARE(Dialogs::Shown().size(), allAnswered ? 1 : 0);
    }

    // Yes to the offer after the last answer opens the confirmation; the verdict shows beside the score
    // in the score's colour and is gone with the next exam.
    void lastAnswerOffersTheHandIn() {
        GuiSession session(fullBank(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        loadKnownPaper("tb_Test_Km1", {"1", "2", "3"});
        answerCurrent(false);
        Click(examButton("btnNext"));
        answerCurrent(true);
        QVERIFY(Dialogs::Shown().isEmpty());
        Click(examButton("btnNext"));
        // Queues yes for the confirm dialog that the last answer brings up.
        Dialogs::SetNextAnswer(true);
        answerCurrent(true);
        QCOMPARE(Dialogs::Shown(), QStringList({"confirm: 已答完全部试题，是否交卷？"}));
        QVERIFY(FrmSubmit->isVisible());
        // All three questions are answered, so no unanswered line is shown.
        QCOMPARE(Find<QLabel>(FrmSubmit, "lblUnanswered")->text(), QString());
        Click(Find<QPushButton>(FrmSubmit, "btnSubmit"));
        // One right answer out of three scores 1 point on subject one, far below a pass.
        QCOMPARE(examText("lblVerdict"), QString("不合格"));
        QCOMPARE(exam<QLabel>("lblVerdict")->palette().color(QPalette::WindowText),
                 exam<QLabel>("lblUserScore")->palette().color(QPalette::WindowText));
        // The fail verdict uses the colour #c62828, the same as the score.
        QCOMPARE(exam<QLabel>("lblVerdict")->palette().color(QPalette::WindowText), QColor("#c62828"));
        QWidget* top = FrmMock2->childAt(exam("lblVerdict")->geometry().center());
        QCOMPARE(top, exam("lblVerdict"));
        // A new exam clears the verdict.
        FrmMock2->StartExam();
        QVERIFY(examText("lblVerdict").isEmpty());
    }

    void continueChangesNothing() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        startPaper(0);
        // The answers are right, wrong, right. The records are saved so the continue path can be
        // shown to change none of them.
        for (int i = 0; i < 3; ++i)
            answerCurrent(i != 1);
        const QStringList before = sheet()->recordsByColumn();
        // One second passes, so continuing can be shown to keep the clock at 44:59.
        FrmMock2->tmTimeoutTimer();
        Click(examButton("btnSubmit"));
        // The confirmation blocks the whole application and has no close button. Its two buttons
        // are the only way out.
        QVERIFY(FrmSubmit->isVisible() && FrmSubmit->isModal());
        QCOMPARE(FrmSubmit->windowModality(), Qt::ApplicationModal);
        QCOMPARE(FrmSubmit->windowTitle(), QString("考试确认"));
        QCOMPARE(FrmSubmit->size(), QSize(461, 444));
        QVERIFY(!(FrmSubmit->windowFlags() & Qt::WindowCloseButtonHint));
        QPushButton* submit = Find<QPushButton>(FrmSubmit, "btnSubmit");
        QPushButton* goOn = Find<QPushButton>(FrmSubmit, "btnGOON");
        QCOMPARE(submit->text(), QString("确认提交"));
        QCOMPARE(goOn->text(), QString("继续考试"));
        // Both buttons lie above the picture and show their whole text.
        for (QPushButton* b : {submit, goOn}) {
            QCOMPARE(FrmSubmit->childAt(b->geometry().center()), b); // over the picture
            QVERIFY(textFits(b, b->text()));
        }
        QCOMPARE(Find<QLabel>(FrmSubmit, "Image1")->pixmap().size(), QSize(460, 442));
        QVERIFY(drawnColours(Find<QLabel>(FrmSubmit, "Image1")->pixmap()) > 20);
        // Escape does not close the confirmation.
        QTest::keyClick(FrmSubmit, Qt::Key_Escape); // no way out but the two buttons
        QVERIFY(FrmSubmit->isVisible());

        Click(goOn);
        QVERIFY(!FrmSubmit->isVisible());
        // Continuing leaves every record, the clock, the score and the hand-in button as they
        // were.
        QCOMPARE(sheet()->recordsByColumn(), before);
        QCOMPARE(examText("lblTimeout"), QString("44:59"));
        QVERIFY(exam<QTimer>("tmTimeout")->isActive());
        QCOMPARE(examText("lblUserScore"), QString());
        QVERIFY(examButton("btnSubmit")->isEnabled());
    }

    void afterSubmission() {
        GuiSession session(fullBank(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        startPaper(0);
        answerCurrent(true);
        // The paper is handed in after one right answer.
        Click(examButton("btnSubmit"));
        Click(Find<QPushButton>(FrmSubmit, "btnSubmit"));
        QCOMPARE(examText("lblUserScore"), QString("得分：1分"));
        QVERIFY(!examButton("btnSubmit")->isEnabled());
        // Clicking a disabled button does nothing, so the confirmation stays closed.
        Click(examButton("btnSubmit")); // disabled: the confirmation cannot open again
        QVERIFY(!FrmSubmit->isVisible());

        // The paper can be reviewed: an unanswered question shows its right answer as well.
        Click(examButton("btnNext"));
        // Question 2 was never answered, yet after hand-in its right answer is shown in place of
        // the prompt.
        QVERIFY(ParseSheetRecord(record(2)).mark == "-1");
        QVERIFY(exam("lblAnswer")->isVisible() && !exam("lblMsg")->isVisible());
        // The answer shown is the key the exam holds for the current question.
        QCOMPARE(examText("lblAnswer"), FrmMock2->CorrectAnswer);
        // It can still be answered: its mark and the book change, the score does not.
        answerCurrent(false);
        // A late answer still sets the mark and is booked wrong, but the score stays 1.
        QVERIFY(ParseSheetRecord(record(2)).mark == "0");
        QCOMPARE(bank("select count(*) from tb_Test_Km1 where isWrong = 1"), QString("1"));
        QCOMPARE(examText("lblUserScore"), QString("得分：1分"));

        // A new paper while the window is still open is a new exam.
        startPaper(0);
        // A new 确定 resets the score, the clock, the hand-in button, every mark and the prompt.
        QCOMPARE(examText("lblUserScore"), QString());
        QCOMPARE(examText("lblTimeout"), QString("45:00"));
        QVERIFY(examButton("btnSubmit")->isEnabled() && exam<QTimer>("tmTimeout")->isActive());
        QCOMPARE(recordsWithMark("-1"), 100);
        QVERIFY(exam("lblMsg")->isVisible() && !exam("lblAnswer")->isVisible());
    }

    void failingPaperKeepsStartWindow() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        // Renaming the subject-one table makes the paper query fail.
        BankConnection(QDir(session.dir()).filePath("Driver.dll"), BankPassPhrase())
            .Exec("alter table tb_Test_Km1 rename to tb_Gone");
        FrmMock1->showMaximized();
        Click(Find<QPushButton>(FrmMock1, "btnStart"));
        // The failure is shown as a single error message carrying the database's text.
        QCOMPARE(Dialogs::Shown().size(), 1);
        QVERIFY2(Dialogs::Shown()[0].startsWith("error: ") && Dialogs::Shown()[0].contains("no such table"),
                 qPrintable(Dialogs::Shown()[0]));
        // The start window stays open and the exam window is not shown.
        QVERIFY(FrmMock1->isVisible());
        QVERIFY(!FrmMock2->isVisible());
    }

    void picturesAndViewer() {
        GuiSession session(FixtureContent(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        loadKnownPaper("tb_Test_Km1", {"1", "2", "3"}); // JPEG, none, animated GIF
        PictureBox* picture = exam<PictureBox>("imgTest");
        // The picture box is stretched to 459 × 284 whatever the picture's size.
        QCOMPARE(picture->size(), QSize(459, 284));
        QVERIFY(picture->hasPicture() && !picture->isAnimated() && picture->hasScaledContents());
        // Clicking a picture opens the viewer at the picture's own size.
        Click(picture);
        QVERIFY(FrmBigPic->isVisible());
        QCOMPARE(FrmBigPic->size(), QSize(40, 20)); // the fixture JPEG at its own size
        FrmBigPic->hide();
        Click(examButton("btnNext"));
        // Question 2 has no picture.
        QVERIFY(!picture->hasPicture());
        Click(picture); // nothing to open
        QVERIFY(!FrmBigPic->isVisible());
        Click(examButton("btnNext"));
        // Question 3's picture is animated and is stretched like the still one.
        QVERIFY(picture->isAnimated() && picture->hasScaledContents()); // stretching stays on
    }

    void examWindowAsTheLearnerSeesIt() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        startPaper(0);
        // The exam window has a fixed size of 994 × 700, with a minimise button and no maximise
        // button.
        QCOMPARE(FrmMock2->size(), QSize(994, 700));
        QVERIFY(FrmMock2->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(FrmMock2->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Each box is checked for its title, for lying inside the window, and for overlapping none
        // of the boxes before it.
        const QList<QPair<const char*, QString>> groups = {
            {"sGroupBox4", "Ostrel考场"},  {"sGroupBox7", "考生信息"}, {"gbQuestion", "考试题目"},
            {"sGroupBox6", "答题信息"},    {"sGroupBox2", "剩余时间"}, {"sGroupBox3", "提示信息"},
            {"sGroupBox1", "考试图片信息"}};
        QList<QRect> areas;
        for (const auto& [name, title] : groups) {
            QCOMPARE(exam<QGroupBox>(name)->title(), title);
            const QRect area = exam(name)->geometry();
            QVERIFY2(FrmMock2->rect().contains(area), name);
            // Each new box is compared with all the boxes checked before it, so every pair is
            // tested once.
            for (const QRect& other : areas)
                QVERIFY2(!area.intersects(other), name);
            areas << area;
        }
        const QList<QPair<const char*, QString>> texts = {
            {"sLabel2", "第01考台"},
            {"sLabel5",
             "考生姓名：Ostrel软件\n性      别：× ×\n考试科目：× × ×\n考试车型：× ×\n考试原因：× × ×"},
            {"lblUserAnswerCaption", "您的答案："},
            {"sLabel6", "选择："},
            {"lblAnswerCaption", "正确答案："},
            {"lblTimeout", "45:00"}};
        // Each label shows its text in full.
        for (const auto& [name, text] : texts) {
            QCOMPARE(examText(name), text);
            QVERIFY2(textFits(exam(name), text), name);
        }
        const QList<QPair<const char*, QString>> buttons = {{"btnA", "A"},
                                                            {"btnB", "B"},
                                                            {"btnC", "C"},
                                                            {"btnD", "D"},
                                                            {"btnRight", "√"},
                                                            {"btnWrong", "X"},
                                                            {"btnSelectedOK", "选好了"},
                                                            {"btnPre", "上一题"},
                                                            {"btnNext", "下一题"},
                                                            {"btnSubmit", "交卷"}};
        // Each answer and navigation button shows its whole caption.
        for (const auto& [name, text] : buttons) {
            QCOMPARE(examButton(name)->text(), text);
            QVERIFY2(textFits(examButton(name), text), name);
        }
        QLabel* score = exam<QLabel>("lblUserScore");
        // The widest score, 100 points, must fit the score label.
        QVERIFY(textFits(score, "得分：100分"));
        QLabel* question = exam<QLabel>("lblQuestion");
        QCOMPARE(question->size(), QSize(567, 252));
        // The question is word-wrapped, bold and 19 pixels high.
        QVERIFY(question->wordWrap() && question->font().bold() && question->font().pixelSize() == 19);
        QCOMPARE(exam<QLabel>("Image1")->pixmap().size(), QSize(98, 120));
        QVERIFY(drawnColours(exam<QLabel>("Image1")->pixmap()) > 3);
        // The answer sheet lies within the answer-information box.
        QVERIFY(exam<QGroupBox>("sGroupBox6")->rect().contains(sheet()->geometry()));
        // The whole question text of a choice question is readable in its box.
        QVERIFY(question->heightForWidth(question->width()) <= question->height());
    }

    // ---- additions: answering from the keyboard, the score history ----

    // Keys press the exam's answer buttons as clicks do; an answered question's disabled buttons ignore them.
    void keysInTheExamWindow() {
        // Subject four is used because the tests can rely on finding all three question kinds
        // there.
        GuiSession session(fullBank(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        startPaper(1); // subject four: multiple, single and judgement questions
        // The window is made active and the sheet given focus, so key clicks reach the exam as a
        // learner's keys would.
        FrmMock2->activateWindow();
        QApplication::setActiveWindow(FrmMock2);
        sheet()->setFocus();
        QSet<AnswerKind> seen;
        // Questions are tested only up to the first one of each kind. The loop stops once all
        // three kinds are seen, and the final check fails if a kind was never found.
        for (int n = 1; n <= FrmMock2->QuestionCount && seen.size() < 3; ++n) {
            FrmMock2->SelectQuestion(n);
            const AnswerKind kind = JudgingKind(FrmMock2->CurrentSpecialID);
            if (seen.contains(kind))
                continue;
            seen.insert(kind);
            const QString key = FrmMock2->CorrectAnswer;
            if (kind == AnswerKind::Judgement) {
                // Y answers "对" and N answers "错".
                QTest::keyClick(sheet(), key == "对" ? Qt::Key_Y : Qt::Key_N);
            } else {
                // Letter keys map A to D onto their buttons, and a multiple answer is committed
                // with Return.
                for (QChar letter : key)
                    QTest::keyClick(sheet(), Qt::Key(Qt::Key_A + (letter.unicode() - 'A')));
                if (kind == AnswerKind::Multiple)
                    QTest::keyClick(sheet(), Qt::Key_Return);
            }
            // A right answer from the keyboard gets the same mark as a click: 2 on subject four.
            QCOMPARE(ParseSheetRecord(record(n)).mark, QString("2"));
            // Shown again, an answered question's buttons are disabled and a key changes nothing.
            QTest::keyClick(sheet(), Qt::Key_PageDown);
            // PageDown and then PageUp show the same question again.
            QTest::keyClick(sheet(), Qt::Key_PageUp);
            QCOMPARE(FrmMock2->CurrentNo, n);
            // A single or multiple question disables D. A judgement disables the tick; D is hidden
            // there.
            QVERIFY(!examButton(kind == AnswerKind::Judgement ? "btnRight" : "btnD")->isEnabled() ||
                    !examButton(kind == AnswerKind::Judgement ? "btnRight" : "btnD")->isVisible());
            // A key for a button that is disabled or hidden leaves the mark and the answer
            // unchanged.
            QTest::keyClick(sheet(), kind == AnswerKind::Judgement ? Qt::Key_A : Qt::Key_D);
            QCOMPARE(ParseSheetRecord(record(n)).mark, QString("2"));
            QCOMPARE(ParseSheetRecord(record(n)).answer, key);
        }
        QCOMPARE(seen.size(), 3);
        // The tooltip names both keys for A: the letter and the digit 1.
        QCOMPARE(examButton("btnA")->toolTip(), QString("快捷键：A 或 1"));
    }

    // A handed-in paper joins the history (once, also when handed in again after the time-out), with the
    // chapter and verdict of every question; the history survives a new bank.
    void submittedPaperJoinsTheHistory() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        startPaper(0);
        for (int i = 0; i < 10; ++i)
            answerCurrent(i < 8);
        // Sixty ticks make 60 seconds used, which the history is expected to keep.
        tick(60);
        Click(examButton("btnSubmit"));
        Click(Find<QPushButton>(FrmSubmit, "btnSubmit"));
        // Once a paper is handed in, the history button appears.
        QVERIFY(examButton("btnHistory")->isVisible());
        // A second hand-in of the same paper adds no second record.
        FrmMock2->SubmitPaper(); // handed in again: stored once

        // The bank's connection is dropped first, so the file can be removed and rebuilt. The
        // history must survive that.
        DrvForgetConnection();
        QVERIFY(QFile::remove(QDir(session.dir()).filePath("Driver.dll")));
        BuildBank(QDir(session.dir()).filePath("Driver.dll"), BankPassPhrase(), fullBank());
        ScoreHistory history;
        const QVector<PaperRecord> papers = history.papers(kSubjectOnePaper);
        QCOMPARE(papers.size(), 1);
        // The score is 8 right answers at 1 point each.
        QCOMPARE(papers[0].score, 8);
        QCOMPARE(papers[0].answered, 10);
        // Without a Car key in the config, the paper is recorded as class 1.
        QCOMPARE(papers[0].car, 1);
        QCOMPARE(papers[0].secondsUsed, 60);
        const QVector<PaperAnswer> answers = history.answersOf(papers[0].id);
        // The history holds one entry per question, answered or not, each with its chapter and
        // whether it was right.
        QCOMPARE(answers.size(), 100);
        QCOMPARE(answers[0].chapter, 1); // the small-car paper starts with chapter 1
        // Entries 0 to 7 were right, entry 8 was wrong, and entry 99 was never answered.
        QVERIFY(answers[0].right && !answers[8].right && !answers[99].right);

        // The history button opens the score window with the one paper.
        Click(examButton("btnHistory"));
        TFrmScoreHistory* shown = FrmMock0->findChild<TFrmScoreHistory*>();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(Find<QTableWidget>(shown, "sgHistory")->rowCount(), 1);
    }

    // A damaged history file is put aside with a message; the exam is handed in and scored all the same.
    void damagedHistoryNeverStopsTheExam() {
        GuiSession session(fullBank());
        QFile file(QDir(session.dir()).filePath("History.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is filled with bytes that cannot be read as a history.
        file.write(QByteArray(2048, 'z'));
        file.close();
        QVERIFY(session.start());
        startPaper(1);
        answerCurrent(true);
        Click(examButton("btnSubmit"));
        Click(Find<QPushButton>(FrmSubmit, "btnSubmit"));
        // The paper is still scored.
        QCOMPARE(examText("lblUserScore"), QString("得分：2分"));
        QCOMPARE(Dialogs::Shown().size(), 1);
        // One message tells the learner about the history file.
        QVERIFY2(Dialogs::Shown()[0].startsWith("info: 成绩记录文件"), qPrintable(Dialogs::Shown()[0]));
        // A fresh history is used afterwards, and it holds the handed-in paper.
        QCOMPARE(ScoreHistory().papers(kSubjectFourPaper).size(), 1);
    }

    // Two arrow keys queued behind each other: each acts in turn, the stored position follows the shown
    // question, and the next answer lands in that question's record and no other.
    void queuedKeysActOnTheShownQuestion() {
        GuiSession session(fullBank(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        startPaper(0);
        // Makes the window active and focuses the sheet, so the posted keys reach it.
        QApplication::setActiveWindow(FrmMock2);
        sheet()->setFocus();
        const QStringList ids = paperIds();
        // Both key presses are queued before either runs.
        for (int i = 0; i < 2; ++i)
            QCoreApplication::postEvent(sheet(),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        QCoreApplication::processEvents();
        QCOMPARE(FrmMock2->CurrentNo, 3);
        // After two steps right, question 3 sits at column 2 of row 0.
        QCOMPARE(sheet()->recordColumn(), 2);
        QCOMPARE(sheet()->recordRow(), 0);
        QVERIFY(examText("lblQuestion").startsWith("3. "));
        answerCurrent(false);
        // The wrong answer lands in question 3's record, whose id is still the third id of the
        // paper.
        QCOMPARE(ParseSheetRecord(record(3)).mark, QString("0"));
        QCOMPARE(ParseSheetRecord(record(3)).id, ids[2]);
        // Questions 1, 2 and 4 stay unanswered.
        for (int n : {1, 2, 4})
            QCOMPARE(ParseSheetRecord(record(n)).mark, QString("-1"));
        // Moving through the sheet never reorders the paper.
        QCOMPARE(paperIds(), ids);
    }

    // A tick of the old paper's clock that is due while a new paper loads never hands the new one in.
    void oldClockNeverHandsInTheNewPaper() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        startPaper(0);
        // 2699 seconds leave a single second on the clock.
        tick(2699);
        QCOMPARE(examText("lblTimeout"), QString("00:01"));
        // The queued call fires as soon as events run, which happens after the new paper has
        // started. It calls the slot directly, not through the timer.
        QTimer::singleShot(0, FrmMock2, [] { FrmMock2->tmTimeoutTimer(); }); // due at once
        // A plan for a new subject-one paper drawn from the whole table.
        TFrmMock2::PaperPlan plan{"tb_Test_Km1", "新试卷", SqlText({" select id, Answer from tb_Test_Km1 "}),
                                  1};
        QVERIFY(FrmMock2->LoadPaper(plan));
        // Loading stops the old clock.
        QVERIFY(!exam<QTimer>("tmTimeout")->isActive()); // stopped before the load
        FrmMock2->StartExam();
        // Runs the queued tick against the new paper.
        QCoreApplication::processEvents();
        QVERIFY(!FrmMock2->PaperSubmitted());
        QVERIFY(examText("lblUserScore").isEmpty());
        QVERIFY(examButton("btnSubmit")->isEnabled());
        // Nothing was handed in, so the history stays empty.
        QCOMPARE(ScoreHistory().papers(kSubjectOnePaper).size(), 0);
    }

    // The history keeps the class the paper was drawn for, not the class in use at the hand-in.
    void historyKeepsThePaperClass() {
        // The paper is drawn for class 2, which its title shows.
        GuiSession session(fullBank(), "[RivadeZara]\nCar=2\n");
        QVERIFY(session.start());
        startPaper(0);
        QCOMPARE(FrmMock2->windowTitle(), QString("驾驶理论考试系统【客车类（科目一）】"));
        // The class is changed in the config and the practice side reloads it before the hand-in.
        WriteIniString(kIniSection, "Car", "1");
        Practice()->reloadCarClass();
        QCOMPARE(Practice()->currentCar(), 1);
        Click(examButton("btnSubmit"));
        Click(Find<QPushButton>(FrmSubmit, "btnSubmit"));
        const QVector<PaperRecord> papers = ScoreHistory().papers(kSubjectOnePaper);
        QCOMPARE(papers.size(), 1);
        // The history records class 2, the one the paper was drawn for.
        QCOMPARE(papers[0].car, 2);
    }

    // A paper that cannot be composed, or that has no question, leaves the open exam as it was: its title,
    // its table and how its answers are judged; an empty paper gives a message and no exam.
    void failedOrEmptyPaperLeavesTheOpenExam() {
        // Subject four has no questions in any chapter, so its paper is empty.
        GuiSession session(ExamContent({60, 45, 45, 20, 20, 20}, {0, 0, 0, 0, 0, 0, 0}),
                           "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        startPaper(0);
        const QString title = FrmMock2->windowTitle();
        const QStringList ids = paperIds();
        // An empty paper gives an info message and leaves the start window open.
        startPaper(1); // subject four has no question
        QCOMPARE(Dialogs::Shown(), QStringList({"info: 题库中没有可以组成试卷的试题"}));
        QVERIFY(FrmMock1->isVisible());
        // With its table renamed, subject four fails with an error instead.
        BankConnection(QDir(session.dir()).filePath("Driver.dll"), BankPassPhrase())
            .Exec("alter table tb_Test_Km4 rename to tb_Gone");
        Click(Find<QPushButton>(FrmMock1, "btnStart"));
        QCOMPARE(Dialogs::Shown().size(), 2);
        QVERIFY(Dialogs::Shown()[1].startsWith("error: "));
        // The open subject-one exam keeps its title, table and questions.
        QCOMPARE(FrmMock2->windowTitle(), title);
        QCOMPARE(FrmMock2->PaperTable, QString("tb_Test_Km1"));
        QCOMPARE(paperIds(), ids);
        // Answers are still judged as subject one: a right answer gets mark 1, not 2.
        answerCurrent(true);
        QCOMPARE(ParseSheetRecord(record(1)).mark, QString("1"));
        // No subject-four paper was handed in.
        QCOMPARE(ScoreHistory().papers(kSubjectFourPaper).size(), 0);
    }

    // A letter or digit that answers nothing on the shown question does nothing at all: on an answered
    // judgement the hidden D's key 4 neither answers nor moves the learner through the sheet.
    void unusedKeysDoNothing() {
        GuiSession session(fullBank(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        startPaper(1);
        QApplication::setActiveWindow(FrmMock2);
        sheet()->setFocus();
        // Steps to the first judgement question. If there is none, the check below fails.
        int n = 1;
        while (JudgingKind(FrmMock2->CurrentSpecialID) != AnswerKind::Judgement &&
               n < FrmMock2->QuestionCount)
            FrmMock2->SelectQuestion(++n);
        QCOMPARE(JudgingKind(FrmMock2->CurrentSpecialID), AnswerKind::Judgement);
        const QString question = examText("lblQuestion");
        // C has no button on a judgement, so the mark stays -1.
        QTest::keyClick(sheet(), Qt::Key_C); // no C on a judgement: nothing
        QCOMPARE(ParseSheetRecord(record(n)).mark, QString("-1"));
        // N answers "错".
        QTest::keyClick(sheet(), Qt::Key_N);
        QCOMPARE(examText("lblUserAnswer"), QString("错"));
        // With the judgement answered, none of these keys changes the question, its text or the
        // answer shown.
        for (Qt::Key key : {Qt::Key_4, Qt::Key_D, Qt::Key_1, Qt::Key_Y, Qt::Key_X, Qt::Key_9, Qt::Key_2}) {
            QTest::keyClick(sheet(), key);
            QCOMPARE(FrmMock2->CurrentNo, n);
            QCOMPARE(examText("lblQuestion"), question);
            QCOMPARE(examText("lblUserAnswer"), QString("错"));
        }
        // The recorded answer is still the one N gave.
        QCOMPARE(ParseSheetRecord(record(n)).answer, QString("错"));
    }

    // A history held by another program: the exam is scored, the learner told, the paper kept for later.
    void lockedHistoryKeepsThePaper() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        { ScoreHistory created; }
        // Opens the history file on a second connection. Its exclusive transaction keeps the exam
        // from writing to it.
        BankConnection other(ScoreHistory::DefaultPath(), QString());
        other.Exec("begin exclusive");
        startPaper(1);
        answerCurrent(true);
        Click(examButton("btnSubmit"));
        Click(Find<QPushButton>(FrmSubmit, "btnSubmit"));
        // The paper is still scored while the history cannot be written.
        QCOMPARE(examText("lblUserScore"), QString("得分：2分"));
        QCOMPARE(Dialogs::Shown().size(), 1);
        QVERIFY2(Dialogs::Shown()[0].startsWith("info: 成绩记录暂时无法保存：History.db 正被其他程序使用"),
                 qPrintable(Dialogs::Shown()[0]));
        // Ending the transaction and closing the connection release the file.
        other.Exec("rollback");
        other.Close();
        // A locked file is not treated as damaged, so no damaged copy is set aside.
        QVERIFY(QDir(session.dir()).entryList({"History.db.damaged-*"}).isEmpty());
        // Once the file is free, the history holds the kept paper with its score of 2.
        const QVector<PaperRecord> papers = ScoreHistory().papers(kSubjectFourPaper);
        QCOMPARE(papers.size(), 1);
        QCOMPARE(papers[0].score, 2);
    }

    // Escape closes the article reader, the score window and the picture viewer.
    void escapeClosesReaderScoresAndViewer() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        // Subject 0 decides which score window the notice window opens.
        FrmMock1->ExamSubject = 0;
        FrmMock0->show();
        Click(Find<QPushButton>(FrmMock0, "btnHistory"));
        TFrmScoreHistory* scores = FrmMock0->findChild<TFrmScoreHistory*>();
        // A plain 40 × 20 picture, so the viewer has something to show.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        FrmBigPic->OpenPicture(picture);
        FrmShowGuide->show();
        for (QWidget* window : QList<QWidget*>{scores, FrmBigPic, FrmShowGuide}) {
            QVERIFY(window && window->isVisible());
            // Each window in turn gets Escape and must close.
            QTest::keyClick(window, Qt::Key_Escape);
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
    }

    // The notice window opens the score window of the subject it leads into.
    void noticeWindowOpensTheScores() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        // Subject 1 leads into subject four, so the score window opens with rbtnKm4 checked.
        FrmMock1->ExamSubject = 1;
        FrmMock0->show();
        QCOMPARE(Find<QPushButton>(FrmMock0, "btnHistory")->text(), QString("成绩记录"));
        Click(Find<QPushButton>(FrmMock0, "btnHistory"));
        TFrmScoreHistory* shown = FrmMock0->findChild<TFrmScoreHistory*>();
        QVERIFY(shown && shown->isVisible());
        QVERIFY(Find<QRadioButton>(shown, "rbtnKm4")->isChecked());
    }

    // The whole way by keyboard: Enter on the start screen, Tab from the sheet to the buttons, Space on 交卷.
    void keyboardWayToTheScore() {
        GuiSession session(fullBank());
        QVERIFY(session.start());
        FrmMock1->ExamSubject = 1;
        FrmMock1->showMaximized();
        // Return on the start window starts the paper, as 确定 does. Subject 1 gives 50 questions.
        QTest::keyClick(FrmMock1, Qt::Key_Return);
        QVERIFY(FrmMock2->isVisible());
        QCOMPARE(FrmMock2->QuestionCount, 50);
        QApplication::setActiveWindow(FrmMock2);
        sheet()->setFocus();
        // Tab moves the focus off the sheet.
        QTest::keyClick(sheet(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != sheet());
        QCOMPARE(FrmMock2->CurrentNo, 1); // Tab does not move through the sheet
        examButton("btnSubmit")->setFocus();
        // Space on the focused hand-in button opens the confirmation.
        QTest::keyClick(examButton("btnSubmit"), Qt::Key_Space);
        QVERIFY(FrmSubmit->isVisible());
    }
};

OSTREL_GUI_TEST_MAIN(TestExam)
#include "TestExam.moc"
