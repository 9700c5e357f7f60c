// The main practice window driven by its controls: start-up, sheet, answering, display, pictures.
#include "app/MainFrm.h"
#include "app/Startup.h"
#include "core/practice/SheetRecord.h"
#include "core/store/DrvHelper.h"
#include "tests/TestBank.h"
#include "tests/gui/GuiTestSupport.h"
#include "widgets/AnswerSheet.h"
#include "widgets/BigPicFrm.h"
#include "widgets/PictureBox.h"
#include "widgets/Resources.h"
#include "widgets/SideBar.h"
#include "widgets/Voice.h"
#include "widgets/WindowRegistry.h"

namespace {

// Subject four with `count` judgement questions (answer 对), all of chapter 1.
BankContent ListOf(int count) {
    // Starts from the fixture so the other subjects and the pictures stay as they are. Clearing
    // km4 first makes subject four hold exactly `count` questions, so the sheet and title checks
    // can rely on that number.
    BankContent c = FixtureContent();
    c.km4.clear();
    for (int i = 1; i <= count; ++i) {
        BankQuestion q;
        q.chapter = 1;
        q.special = "AE";
        // Numbering from 1 makes question i read "第i题", which gives the "N. 第N题" prefix that the
        // stepping tests match on the question label.
        q.question = QStringLiteral("第%1题").arg(i);
        q.answer = QStringLiteral("对");
        q.analysis = QStringLiteral("解析");
        c.km4 << q;
    }
    return c;
}

// Reads the record text of the answer sheet cell at column c, row r. Question n sits at column
// (n-1) % 20, row (n-1) / 20, as sheetLayout checks.
QString record(int c, int r) {
    return Find<AnswerSheet>(FrmMain, "sgUp")->sheet()->record(c, r);
}
// Returns one bank value as text, so counters compare as strings such as "0" or "1/1".
QString bank(const QString& sql) {
    return BankValue(sql);
}

} // namespace

// Each private slot is one test that builds its own GuiSession from bank content and optional
// Config.ini text, then drives the main window through its named controls. A slot with a _data
// twin runs once for each row that the twin adds.
class TestPractice : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test slot. Clearing the recorded dialogs keeps one test's messages from
    // breaking the next test's size and isEmpty checks.
    void init() { Dialogs::Shown().clear(); }

    void startUpShowsFirstQuestionOfStoredClass() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        // All 17 windows are created at start, in this exact order.
        QCOMPARE(CreatedWindowOrder(),
                 QStringList({"TFrmMain", "TFrmDataUpdate", "TFrmBigPic", "TFrmDataManager", "TFrmDataModify",
                              "TFrmDataGuideModify", "TFrmShowGuide", "TFrmKm1Chapter", "TFrmKm1Special",
                              "TFrmKm1Wrong", "TFrmKm4Chapter", "TFrmKm4Special", "TFrmKm4Wrong", "TFrmMock0",
                              "TFrmMock1", "TFrmMock2", "TFrmSubmit"}));
        QVERIFY(FrmMain->isVisible());
        // The caption joins the class name, its question count and the practice mode in 「」.
        QCOMPARE(Panel()->title(), QString("小车类共8题「01.顺序练习」"));
        QCOMPARE(Find<QLabel>(FrmMain, "lblQuestion")->text(),
                 QString("1. 科目一试题1\n\nA. 甲\nB. 乙\nC. 丙\nD. 丁"));
        QCOMPARE(Find<QGroupBox>(FrmMain, "gbAnswerArea")->title(),
                 QString("【章节: 一.道路交通安全法律、法规和规章】"));
        QVERIFY(Find<PictureBox>(FrmMain, "imgTest")->hasPicture());
        // defaults without Config.ini
        QCOMPARE(Panel()->CurrentCar, 1);
        QCOMPARE(Find<QComboBox>(FrmMain, "cbSound")->currentText(), QString("童声"));
        QCOMPARE(Find<QComboBox>(FrmMain, "cbFontSize")->currentText(), QString("10 px"));
        QVERIFY(Find<QCheckBox>(FrmMain, "ckbAutoNext")->isChecked() &&
                Find<QCheckBox>(FrmMain, "ckbAutoAnswer")->isChecked() &&
                Find<QCheckBox>(FrmMain, "ckbAutoAnalysis")->isChecked());
        // The fixture's first subject-one question has four options, so the letter buttons show
        // and the multiple-choice confirm and judgement buttons stay hidden.
        QVERIFY(Find<QPushButton>(FrmMain, "btnA")->isVisible() &&
                !Find<QPushButton>(FrmMain, "sbtnSelectedOK")->isVisible() &&
                !Find<QPushButton>(FrmMain, "btnRight")->isVisible());
        // The side bar has nine items, and none of them is opened at start.
        QCOMPARE(Find<SideBar>(FrmMain, "sFrameBar1")->itemCount(), 9);
        for (int i = 0; i < 9; ++i)
            QVERIFY(!Find<SideBar>(FrmMain, "sFrameBar1")->isOpen(i));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void missingBankEndsStartWithNamedError() {
        GuiSession session(FixtureContent());
        // Removing the bank file before the start must end the start with exactly one error. That
        // error names the file and the session folder in native separators, and the file is not
        // put back.
        QVERIFY(QFile::remove(QDir(session.dir()).filePath("Driver.dll")));
        QVERIFY(!session.start());
        QCOMPARE(Dialogs::Shown().size(), 1);
        QVERIFY(Dialogs::Shown()[0].startsWith("error: "));
        QVERIFY(Dialogs::Shown()[0].contains("Driver.dll"));
        QVERIFY(Dialogs::Shown()[0].contains(QDir::toNativeSeparators(session.dir())));
        QVERIFY(!QFile::exists(QDir(session.dir()).filePath("Driver.dll")));
    }

    // A settings problem never stops the start: an unreadable Config.ini (a folder of that name) or a stored
    // class outside 1 … 5 starts the small-car bank, as a missing file does.
    void oddSettingsStartTheSmallCar_data() {
        // An empty config string marks the row where the test makes a folder named Config.ini in
        // place of the file.
        QTest::addColumn<QString>("config");
        QTest::newRow("Config.ini is a folder") << QString();
        QTest::newRow("class 99") << QStringLiteral("[RivadeZara]\nCar=99\n");
        QTest::newRow("class -1") << QStringLiteral("[RivadeZara]\nCar=-1\n");
    }
    void oddSettingsStartTheSmallCar() {
        QFETCH(QString, config);
        GuiSession session(FixtureContent(), config);
        if (config.isEmpty())
            QVERIFY(QDir(session.dir()).mkdir("Config.ini"));
        QVERIFY(session.start());
        QCOMPARE(Panel()->CurrentCar, 1);
        QCOMPARE(Panel()->title(), QString("小车类共8题「01.顺序练习」"));
        // left(9) takes "1. 科目一试题1": the digit, the dot, the space and six characters make nine.
        // The check ignores the option lines.
        QCOMPARE(Find<QLabel>(FrmMain, "lblQuestion")->text().left(9), QString("1. 科目一试题1"));
        QVERIFY2(Dialogs::Shown().isEmpty(), qPrintable(Dialogs::Shown().join('|')));
    }

    // A bank that cannot be decrypted or is damaged: a sentence a learner understands, naming the file, then
    // SQLite's text; the start ends and the file is left as it was.
    void unopenableBankIsNamedPlainly_data() {
        // Three kinds of damage: a bank built under another pass phrase, the same length
        // overwritten, and the first half only.
        QTest::addColumn<QString>("damage");
        QTest::newRow("another pass phrase") << "key";
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("cut in half") << "truncated";
    }
    void unopenableBankIsNamedPlainly() {
        QFETCH(QString, damage);
        GuiSession session(FixtureContent());
        const QString path = QDir(session.dir()).filePath("Driver.dll");
        DrvForgetConnection();
        QFile file(path);
        if (damage == "key") {
            QVERIFY(file.remove());
            BuildBank(path, "another pass phrase", FixtureContent());
        } else {
            QVERIFY(file.open(QIODevice::ReadWrite));
            const QByteArray bytes = file.readAll();
            // The file is emptied and the write position returned to 0 before writing. Without
            // resize(0), writing half the bytes would leave the old tail in place.
            file.resize(0);
            file.seek(0);
            // Example: a 8192-byte bank becomes 8192 bytes of 'x' for "garbage", or its first 4096
            // bytes for "truncated".
            file.write(damage == "garbage" ? QByteArray(bytes.size(), 'x') : bytes.left(bytes.size() / 2));
            file.close();
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are captured after the damage, so the final comparison proves that the failed
        // start left the file untouched.
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(!session.start());
        QCOMPARE(Dialogs::Shown().size(), 1);
        const QString shown = Dialogs::Shown()[0];
        // The message must open with a plain sentence that names the full native path before any
        // SQLite text.
        QVERIFY2(shown.startsWith("error: 无法打开题库文件“" + QDir::toNativeSeparators(path) +
                                  "”：文件已损坏，或者是用另一个口令（OSTREL_BANK_KEY）制作的。"),
                 qPrintable(shown));
        // SQLite's own wording differs by damage kind, so either phrase is accepted.
        QVERIFY2(shown.contains("not a database") || shown.contains("malformed"), qPrintable(shown));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // The caption reads Title, then Counter: a class without its counter row names Title.
    void missingCounterRowNamesTitle() {
        // Class 2 is stored, then its tb_Car row is deleted. The start must fail with exactly this
        // one message, which names Title.
        GuiSession session(FixtureContent(), "[RivadeZara]\nCar=2\n");
        QVERIFY(DrvExec("delete from tb_Car where id = 2"));
        DrvForgetConnection();
        QVERIFY(!session.start());
        QCOMPARE(Dialogs::Shown(), QStringList({"error: Field Title Not found. Empty dataset"}));
    }

    void dataManagerButtonFollowsWho_data() {
        // Each row pairs a Who setting with an optional OSTREL_ACCESS_CODE value and whether the
        // data-manager button is expected to be visible.
        QTest::addColumn<QString>("config");
        QTest::addColumn<QByteArray>("accessCode");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no setting") << "" << QByteArray() << false;
        QTest::newRow("upper case") << "[RivadeZara]\nWho=TAVI\n" << QByteArray() << true;
        QTest::newRow("mixed case") << "[RivadeZara]\nWho=taVi\n" << QByteArray() << true;
        QTest::newRow("other value") << "[RivadeZara]\nWho=guest\n" << QByteArray() << false;
        QTest::newRow("empty value") << "[RivadeZara]\nWho=\n" << QByteArray() << false;
        // With the code set to SECRET, a Who of "Secret" matches regardless of case, while TAVI no
        // longer shows the button.
        QTest::newRow("code moved to setting") << "[RivadeZara]\nWho=Secret\n"
                                               << QByteArray("SECRET") << true;
        QTest::newRow("old code no longer") << "[RivadeZara]\nWho=TAVI\n" << QByteArray("SECRET") << false;
    }
    void dataManagerButtonFollowsWho() {
        QFETCH(QString, config);
        QFETCH(QByteArray, accessCode);
        if (!accessCode.isEmpty())
            qputenv("OSTREL_ACCESS_CODE", accessCode);
        GuiSession session(FixtureContent(), config);
        QVERIFY(session.start());
        // Unset after the start so the variable does not carry into later rows that expect no
        // code.
        qunsetenv("OSTREL_ACCESS_CODE");
        QTEST(Find<QPushButton>(FrmMain, "btnOpenDataManager")->isVisible(), "shown");
    }

    void sheetLayout_data() {
        // rows is the sheet's row count; each row holds 20 questions.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("21 questions") << 21 << 2;
        QTest::newRow("40 questions") << 40 << 2;
        QTest::newRow("20 questions") << 20 << 1;
    }
    void sheetLayout() {
        QFETCH(int, count);
        GuiSession session(ListOf(count), "[RivadeZara]\nCar=5\n");
        QVERIFY(session.start());
        SheetModel* sheet = Find<AnswerSheet>(FrmMain, "sgUp")->sheet();
        QTEST(sheet->rowCount(), "rows");
        QCOMPARE(sheet->number(0, 0), QString("1"));
        const int last = count - 1;
        // The last question's cell: for 21 it is column 0, row 1 holding "21"; for 40 it is column
        // 19, row 1; for 20 it is column 19, row 0.
        QCOMPARE(sheet->number(last % 20, last / 20), QString::number(count));
        QCOMPARE(ParseSheetRecord(sheet->record(last % 20, last / 20)).table, QString("tb_Test_Km4"));
        // Only a part-filled last row has a cell just past the end. For 21 that is column 1, row
        // 1, which must be empty. For 20 and 40 the column would be 20, outside the sheet.
        if (count % 20) {
            QCOMPARE(sheet->number(count % 20, last / 20), QString());
            QCOMPARE(sheet->record(count % 20, last / 20), QString());
        }
        QCOMPARE(Panel()->title(), QString("科目四共%1题「01.顺序练习」").arg(count));
    }

    void steppingWrapsForwardButNotBackward() {
        GuiSession session(ListOf(40), "[RivadeZara]\nCar=5\n");
        QVERIFY(session.start());
        // After a jump to the last of 40, Next wraps to 1 and moves the sheet's record cursor back
        // to (0, 0). Pre at question 1 stays at 1.
        Panel()->SelectQuestion(40);
        QCOMPARE(Panel()->CurrentNo, 40);
        QVERIFY(Find<QLabel>(FrmMain, "lblQuestion")->text().startsWith("40. 第40题"));
        Click(Find<QPushButton>(FrmMain, "btnNext"));
        QCOMPARE(Panel()->CurrentNo, 1);
        QCOMPARE(Find<AnswerSheet>(FrmMain, "sgUp")->recordColumn(), 0);
        QCOMPARE(Find<AnswerSheet>(FrmMain, "sgUp")->recordRow(), 0);
        Click(Find<QPushButton>(FrmMain, "btnPre"));
        QCOMPARE(Panel()->CurrentNo, 1);
        QVERIFY(Find<QLabel>(FrmMain, "lblQuestion")->text().startsWith("1. 第1题"));
        // a click on the visible sheet shows that question
        Find<AnswerSheet>(FrmMain, "sgUp")
            ->setCurrentIndex(Find<AnswerSheet>(FrmMain, "sgUp")->model()->index(1, 3));
        // Cell row 1, column 3 stands for question 20 × 1 + 3 + 1 = 24.
        QCOMPARE(Panel()->CurrentNo, 24);
        QVERIFY(Find<QLabel>(FrmMain, "lblQuestion")->text().startsWith("24. "));
    }

    void emptyCellKeepsDisplayAndNextGoesToFirst() {
        GuiSession session(ListOf(21), "[RivadeZara]\nCar=5\n");
        QVERIFY(session.start());
        Panel()->SelectQuestion(5);
        Find<AnswerSheet>(FrmMain, "sgUp")
            ->setCurrentIndex(Find<AnswerSheet>(FrmMain, "sgUp")->model()->index(1, 4)); // empty cell
        // Row 1, column 4 would be question 25 of 21, an empty cell. It clears CurrentCell but
        // leaves question 5 displayed, and Next from there goes to question 1.
        QVERIFY(Panel()->CurrentCell.isEmpty());
        QVERIFY(Find<QLabel>(FrmMain, "lblQuestion")->text().startsWith("5. "));
        Click(Find<QPushButton>(FrmMain, "btnNext"));
        QCOMPARE(Panel()->CurrentNo, 1);
    }

    void resumeOffer_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("stored");
        // "yes" resumes at 37, stored at column 36 % 20 = 16 and row 36 / 20 = 1, and keeps 37.
        // "no" starts at 1 and writes 0.
        QTest::newRow("yes") << true << 37 << "37";
        QTest::newRow("no") << false << 1 << "0";
    }
    void resumeOffer() {
        QFETCH(bool, yes);
        GuiSession session(ListOf(40), "[RivadeZara]\nCar=5\nLastTestIDcar5=37\n");
        Dialogs::SetNextAnswer(yes);
        QVERIFY(session.start());
        // The confirm text names the class and the saved position, with \r between the two parts.
        QCOMPARE(Dialogs::Shown(),
                 QStringList({"confirm: 当前题库：安全文明驾驶常识类（科目四）\r上次进度：顺序练习到第 37 "
                              "题，是否继续上次的学习？"}));
        QTEST(Panel()->CurrentNo, "current");
        if (yes) {
            QCOMPARE(Find<AnswerSheet>(FrmMain, "sgUp")->recordColumn(), 16);
            QCOMPARE(Find<AnswerSheet>(FrmMain, "sgUp")->recordRow(), 1);
        }
        QFETCH(QString, stored);
        QVERIFY2(session.configText().contains("LastTestIDcar5=" + stored), qPrintable(session.configText()));
    }

    // After a restore or a deletion the list may be shorter than the saved position: no offer, first
    // question.
    void savedPositionPastTheListStartsAtTheFirst_data() {
        QTest::addColumn<QString>("stored");
        // 41 is one past a 40-question list; 400 is far past it. Neither may raise the offer, and
        // both reset the stored value to 0.
        QTest::newRow("one past the end") << "41";
        QTest::newRow("far past the end") << "400";
    }
    void savedPositionPastTheListStartsAtTheFirst() {
        QFETCH(QString, stored);
        GuiSession session(ListOf(40), "[RivadeZara]\nCar=5\nLastTestIDcar5=" + stored + "\n");
        QVERIFY(session.start());
        QVERIFY2(Dialogs::Shown().isEmpty(), qPrintable(Dialogs::Shown().join('|')));
        QCOMPARE(Panel()->CurrentNo, 1);
        QCOMPARE(Find<AnswerSheet>(FrmMain, "sgUp")->recordColumn(), 0);
        QCOMPARE(Find<AnswerSheet>(FrmMain, "sgUp")->recordRow(), 0);
        QVERIFY2(session.configText().contains("LastTestIDcar5=0"), qPrintable(session.configText()));
    }

    void nonSequentialListNeverOffersOrSaves() {
        // The stored position 3 raises the offer at start, which is declined, so 0 is written
        // then.
        GuiSession session(FixtureContent(), "[RivadeZara]\nLastTestIDcar1=3\n");
        Dialogs::SetNextAnswer(false);
        QVERIFY(session.start());
        // The mode title is set before loading, so the caption shows the chapter mode for the
        // chapter-2 list. Loading that list raises no offer.
        Panel()->SetModeTitle("「03.章节练习／顺序练习」");
        Dialogs::Shown().clear();
        Panel()->LoadPracticeList(
            SqlText({" select id, Answer ", " from tb_Test_Km1 ", " where ChapterID in ( 2 ) "}));
        QVERIFY(Dialogs::Shown().isEmpty());
        QCOMPARE(Panel()->title(), QString("小车类共8题「03.章节练习／顺序练习」"));
        Click(Find<QPushButton>(FrmMain, "btnB"));
        // Answering in this list writes no position, so the value left is the 0 from the declined
        // offer.
        QVERIFY(session.configText().contains("LastTestIDcar1=0")); // only the declined offer wrote it
    }

    void singleChoiceRightThenWrong() {
        // AutoNext=0 keeps question 1 on screen so the second click answers it again. Sound=2
        // selects the clip set whose names are checked.
        GuiSession session(FixtureContent(), "[RivadeZara]\nAutoNext=0\nSound=2\n");
        QVERIFY(session.start());
        Click(Find<QPushButton>(FrmMain, "btnB")); // question 1, answer B
        QCOMPARE(Find<QLabel>(FrmMain, "lblUserAnswer")->text(), QString("B"));
        QVERIFY(Find<QLabel>(FrmMain, "imgRight")->isVisible() &&
                !Find<QLabel>(FrmMain, "imgWrong")->isVisible());
        QCOMPARE(SheetCellColour(record(0, 0)), CellColour::Green);
        // The record carries "[answer]【result】": 1 right, 0 wrong, -1 unanswered (see the
        // multiple-choice test).
        QVERIFY(record(0, 0).contains("[B]【1】"));
        QCOMPARE(LastVoiceClip(), QString("Chinese_Right"));
        // In the sequential list an answer saves the position, here 1.
        QVERIFY(session.configText().contains("LastTestIDcar1=1"));
        QCOMPARE(bank("select WrongTimes from tb_Test_Km1 where id = 1"), QString("0"));

        Click(Find<QPushButton>(FrmMain, "btnA"));
        QVERIFY(record(0, 0).contains("[A]【0】"));
        QCOMPARE(SheetCellColour(record(0, 0)), CellColour::Red);
        QVERIFY(Find<QLabel>(FrmMain, "imgWrong")->isVisible());
        QCOMPARE(LastVoiceClip(), QString("Chinese_Wrong"));
        // The two columns are joined, so "1/1" means flagged wrong and counted once.
        QCOMPARE(bank("select isWrong || '/' || WrongTimes from tb_Test_Km1 where id = 1"), QString("1/1"));
        // Once the question is in the wrong book, hand marking is disabled.
        QVERIFY(!Find<QPushButton>(FrmMain, "btnSetWrong")->isEnabled());
        QVERIFY(Find<QLabel>(FrmMain, "lblAnswer")->isVisible() &&
                Find<QPlainTextEdit>(FrmMain, "memAnalysis")->isVisible());
        QCOMPARE(Find<QPushButton>(FrmMain, "btnShowAnswer")->text(), QString("隐答案分析"));
        Click(Find<QPushButton>(FrmMain, "btnA")); // answered wrong again: counted again
        // Every wrong answer adds to WrongTimes, even on the same question: 1 becomes 2.
        QCOMPARE(bank("select WrongTimes from tb_Test_Km1 where id = 1"), QString("2"));
    }

    void wrongAnswerRevealFollowsBoxes() {
        // With AutoAnalysis=0, a wrong answer shows the answer and its caption but not the
        // analysis. The switch still offers to show it.
        GuiSession session(FixtureContent(), "[RivadeZara]\nAutoAnalysis=0\n");
        QVERIFY(session.start());
        Click(Find<QPushButton>(FrmMain, "btnC"));
        QVERIFY(Find<QLabel>(FrmMain, "lblAnswer")->isVisible() &&
                Find<QLabel>(FrmMain, "lblAnswerCaption")->isVisible());
        QVERIFY(!Find<QPlainTextEdit>(FrmMain, "memAnalysis")->isVisible());
        QCOMPARE(Find<QPushButton>(FrmMain, "btnShowAnswer")->text(), QString("显答案分析"));
    }

    void rightAnswerStepsOnAndWrapsAtTheEnd() {
        // On the last of three questions a right answer moves on and wraps to question 1.
        GuiSession session(ListOf(3), "[RivadeZara]\nCar=5\n");
        QVERIFY(session.start());
        Panel()->SelectQuestion(3);
        Click(Find<QPushButton>(FrmMain, "btnRight"));
        QCOMPARE(Panel()->CurrentNo, 1);
        QVERIFY(Find<QLabel>(FrmMain, "lblQuestion")->text().startsWith("1. 第1题"));
        QVERIFY(record(2, 0).contains("[对]【1】"));
        QVERIFY(!Find<QPushButton>(FrmMain, "btnC")->isVisible() &&
                Find<QPushButton>(FrmMain, "btnRight")->isVisible()); // judgement buttons only
        // A judgement question shows no option lines, only the question and two line breaks.
        QCOMPARE(Find<QLabel>(FrmMain, "lblQuestion")->text(), QString("1. 第1题\n\n"));
    }

    void multipleChoiceCollectsLettersThenJudges() {
        GuiSession session(FixtureContent(), "[RivadeZara]\nCar=5\n");
        // Letters toggle into a sorted set, so D then A reads "AD". Nothing is judged until
        // sbtnSelectedOK.
        QVERIFY(session.start()); // subject four question 1: multiple choice, answer ABD
        QVERIFY(Find<QPushButton>(FrmMain, "sbtnSelectedOK")->isVisible() &&
                Find<QPushButton>(FrmMain, "btnD")->isVisible());
        Click(Find<QPushButton>(FrmMain, "btnD"));
        QCOMPARE(Find<QLabel>(FrmMain, "lblUserAnswer")->text(), QString("D"));
        Click(Find<QPushButton>(FrmMain, "btnA"));
        QCOMPARE(Find<QLabel>(FrmMain, "lblUserAnswer")->text(), QString("AD"));
        Click(Find<QPushButton>(FrmMain, "btnB"));
        QCOMPARE(Find<QLabel>(FrmMain, "lblUserAnswer")->text(), QString("ABD"));
        QVERIFY(!Find<QLabel>(FrmMain, "imgRight")->isVisible() &&
                !Find<QLabel>(FrmMain, "imgWrong")->isVisible());
        QVERIFY(record(0, 0).contains("[]【-1】")); // toggling records nothing
        // AutoNext is turned off before confirming so the same question stays to show imgRight and
        // its record.
        Find<QCheckBox>(FrmMain, "ckbAutoNext")->setChecked(false);
        Click(Find<QPushButton>(FrmMain, "sbtnSelectedOK"));
        QVERIFY(Find<QLabel>(FrmMain, "imgRight")->isVisible());
        QVERIFY(record(0, 0).contains("[ABD]【1】"));
        // After judging, further letter clicks change nothing: two A clicks leave "ABD".
        Click(Find<QPushButton>(FrmMain, "btnA"));
        Click(Find<QPushButton>(FrmMain, "btnA"));
        QCOMPARE(Find<QLabel>(FrmMain, "lblUserAnswer")->text(), QString("ABD"));
    }

    void autoUnmarkAndHandMarking() {
        GuiSession session(FixtureContent(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        // Hand marking raises isWrong without counting a wrong answer, which gives "1/0".
        Click(Find<QPushButton>(FrmMain, "btnSetWrong"));
        QVERIFY(!Find<QPushButton>(FrmMain, "btnSetWrong")->isEnabled());
        QCOMPARE(bank("select isWrong || '/' || WrongTimes from tb_Test_Km1 where id = 1"), QString("1/0"));
        // While AutoSetIsWrongFalse is false, a right answer keeps the flag. After it is set, the
        // next right answer clears it.
        Click(Find<QPushButton>(FrmMain, "btnB")); // right, but the flag is not raised: stays in the book
        QCOMPARE(bank("select isWrong from tb_Test_Km1 where id = 1"), QString("1"));
        Panel()->AutoSetIsWrongFalse = true;
        Click(Find<QPushButton>(FrmMain, "btnB"));
        QCOMPARE(bank("select isWrong from tb_Test_Km1 where id = 1"), QString("0"));
    }

    void showAnswerSwitchCarriesOverUntilNext() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        // Showing the answer flips the button text. StepQuestion(true) keeps the analysis shown
        // for the next question, but a Next click resets it.
        Click(Find<QPushButton>(FrmMain, "btnShowAnswer"));
        QCOMPARE(Find<QPushButton>(FrmMain, "btnShowAnswer")->text(), QString("隐答案分析"));
        QVERIFY(Find<QPlainTextEdit>(FrmMain, "memAnalysis")->isVisible() &&
                Find<QLabel>(FrmMain, "lblAnswer")->isVisible());
        QCOMPARE(Find<QPlainTextEdit>(FrmMain, "memAnalysis")->toPlainText(), QString("【考题分析】\n解析1"));
        Panel()->StepQuestion(true); // as the learning-mode timer does: the answer stays shown
        QVERIFY(Find<QPlainTextEdit>(FrmMain, "memAnalysis")->isVisible());
        QCOMPARE(Find<QPlainTextEdit>(FrmMain, "memAnalysis")->toPlainText(), QString("【考题分析】\n解析2"));
        Click(Find<QPushButton>(FrmMain, "btnNext"));
        QCOMPARE(Find<QPushButton>(FrmMain, "btnShowAnswer")->text(), QString("显答案分析"));
        QVERIFY(!Find<QPlainTextEdit>(FrmMain, "memAnalysis")->isVisible() &&
                !Find<QLabel>(FrmMain, "lblAnswer")->isVisible());
    }

    void learningModeCountsDownAndSteps() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        // setCurrentIndex does not emit activated, so the test emits it by hand as a learner's
        // choice would. Index 1 starts the timer and shows the countdown.
        Find<QComboBox>(FrmMain, "cbAutoNext")->setCurrentIndex(1);
        emit Find<QComboBox>(FrmMain, "cbAutoNext")->activated(1);
        QVERIFY(Find<QLabel>(FrmMain, "lblAutoNext")->isVisible());
        QVERIFY(Find<QTimer>(FrmMain, "tmAutoNext")->isActive());
        QStringList shown;
        // The timer slot is called directly, four times: the label reads 3, 2, 1, 0. The fourth
        // tick moves to question 2 and resets the label to 3.
        for (int tick = 0; tick < 4; ++tick) {
            shown << Find<QLabel>(FrmMain, "lblAutoNext")->text();
            QCOMPARE(Panel()->CurrentNo, 1);
            Panel()->tmAutoNextTimer();
        }
        QCOMPARE(shown, QStringList({"3", "2", "1", "0"}));
        QCOMPARE(Panel()->CurrentNo, 2);
        QCOMPARE(Find<QLabel>(FrmMain, "lblAutoNext")->text(), QString("3"));
        // Item 0 stops the timer and hides the countdown.
        Find<QComboBox>(FrmMain, "cbAutoNext")->setCurrentIndex(0);
        emit Find<QComboBox>(FrmMain, "cbAutoNext")->activated(0);
        QVERIFY(!Find<QTimer>(FrmMain, "tmAutoNext")->isActive() &&
                !Find<QLabel>(FrmMain, "lblAutoNext")->isVisible());
    }

    void settingsFollowControls() {
        // A stored FontSize of 21 gives a 30-point question font. Choosing item 5 gives 14 points
        // and is saved as FontSize=5.
        GuiSession session(FixtureContent(), "[RivadeZara]\nFontSize=21\nSound=0\n");
        QVERIFY(session.start());
        QCOMPARE(Find<QLabel>(FrmMain, "lblQuestion")->font().pointSize(), 30);
        Find<QComboBox>(FrmMain, "cbFontSize")->setCurrentIndex(0);
        emit Find<QComboBox>(FrmMain, "cbFontSize")->activated(0);
        QCOMPARE(Find<QLabel>(FrmMain, "lblQuestion")->font().pointSize(),
                 30); // item 0 leaves the font alone
        Find<QComboBox>(FrmMain, "cbFontSize")->setCurrentIndex(5);
        emit Find<QComboBox>(FrmMain, "cbFontSize")->activated(5);
        QCOMPARE(Find<QLabel>(FrmMain, "lblQuestion")->font().pointSize(), 14);
        // AutoAnswer starts checked, so one click turns it off and writes AutoAnswer=0.
        Click(Find<QCheckBox>(FrmMain, "ckbAutoAnswer"));
        QVERIFY(session.configText().contains("FontSize=5"));
        QVERIFY(session.configText().contains("AutoAnswer=0"));
        Find<QCheckBox>(FrmMain, "ckbAutoNext")->setChecked(false);
        Click(Find<QPushButton>(FrmMain, "btnB"));
        // Sound=0 selects the silent item, so answering plays no clip.
        QCOMPARE(LastVoiceClip(), QString()); // voice item 0 is silent
    }

    void picturesByKind() {
        BankContent content = FixtureContent();
        // Question 7 (index 6) gets bytes that no image decoder accepts. It must end up with no
        // picture shown.
        content.km1[6].picName = "broken.jpg"; // question 7: bytes the decoder rejects
        content.km1[6].special = "BCJ";
        content.picsKm1 << BankPicture{"broken.jpg", QByteArray("not a picture")};
        GuiSession session(content, "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        QVERIFY(Find<PictureBox>(FrmMain, "imgTest")->hasPicture() &&
                !Find<PictureBox>(FrmMain, "imgTest")->isAnimated()); // JPEG
        QVERIFY(Find<PictureBox>(FrmMain, "imgTest")->hasScaledContents());
        // Question 3 carries an animated picture. Question 2 has no picture name. Question 5 names
        // a picture with no row in the bank.
        Panel()->SelectQuestion(3);
        QVERIFY(Find<PictureBox>(FrmMain, "imgTest")->isAnimated()); // two.GIF
        Panel()->SelectQuestion(2);
        QVERIFY(!Find<PictureBox>(FrmMain, "imgTest")->hasPicture()); // no picture name
        Panel()->SelectQuestion(5);
        QVERIFY(!Find<PictureBox>(FrmMain, "imgTest")->hasPicture()); // picture row missing
        // A wrong answer on question 5 reveals the answer and analysis. Moving to question 7 keeps
        // them revealed, now with question 7's own answer and analysis, an empty user answer and
        // hand marking enabled again.
        Click(Find<QPushButton>(FrmMain, "btnA")); // wrong: answer and analysis of question 5 shown
        Panel()->SelectQuestion(7);
        QVERIFY(!Find<PictureBox>(FrmMain, "imgTest")->hasPicture());
        QCOMPARE(Find<QLabel>(FrmMain, "lblAnswer")->text(), QString("B"));
        QCOMPARE(Find<QLabel>(FrmMain, "lblUserAnswer")->text(), QString());
        QCOMPARE(Find<QPlainTextEdit>(FrmMain, "memAnalysis")->toPlainText(), QString("【考题分析】\n解析7"));
        QVERIFY(Find<QPushButton>(FrmMain, "btnSetWrong")->isEnabled());
    }

    void pictureDragAndBigPicture() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        PictureBox* picture = Find<PictureBox>(FrmMain, "imgTest");
        const QRect before = picture->geometry();
        // A press near the top-left corner starts a resize: the pointer's position becomes the
        // size, 150 × 90, with the diagonal cursor. A later press inside the picture moves it
        // instead, by the pointer's change of (30, 0).
        emit picture->pressed({2, 2});
        for (QPoint step :
             {QPoint(2, 2), QPoint(12, 12), QPoint(150, 90)}) // the pointer drags the corner along
            emit picture->moved(step);
        emit picture->released({150, 90});
        QCOMPARE(picture->geometry(), QRect(before.topLeft(), QSize(150, 90)));
        QCOMPARE(picture->cursor().shape(), Qt::SizeFDiagCursor);
        emit picture->pressed({50, 40});
        emit picture->moved({80, 40});
        QCOMPARE(picture->geometry(), QRect(before.topLeft() + QPoint(30, 0), QSize(150, 90)));
        QCOMPARE(picture->cursor().shape(), Qt::SizeAllCursor);
        emit picture->released({80, 40});
        // A move after the release no longer drags, so the position stays where the drag left it.
        emit picture->moved({80, 40}); // not dragging any more
        QCOMPARE(picture->geometry().topLeft(), before.topLeft() + QPoint(30, 0));

        // A click opens the big-picture window at the fixture JPEG's own 40 × 20 size. Clicking
        // the picture there hides the window again.
        emit picture->clicked();
        QVERIFY(FrmBigPic->isVisible());
        QCOMPARE(FrmBigPic->size(), QSize(40, 20)); // the fixture JPEG at its own size
        Click(Find<PictureBox>(FrmBigPic, "imgTest"));
        QVERIFY(!FrmBigPic->isVisible());
    }

    void sideBarWidthAndMemoryTrim() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        // Each double click toggles the side bar width between 185 and 300.
        QCOMPARE(Find<SideBar>(FrmMain, "sFrameBar1")->width(), 185);
        emit Find<SideBar>(FrmMain, "sFrameBar1")->doubleClicked();
        QCOMPARE(Find<SideBar>(FrmMain, "sFrameBar1")->width(), 300);
        emit Find<SideBar>(FrmMain, "sFrameBar1")->doubleClicked();
        QCOMPARE(Find<SideBar>(FrmMain, "sFrameBar1")->width(), 185);
        // Opening item 3 creates its frame, and closing it hides the frame.
        Find<SideBar>(FrmMain, "sFrameBar1")->setOpen(3, true);
        QVERIFY(Find<SideBar>(FrmMain, "sFrameBar1")->isOpen(3) &&
                Find<SideBar>(FrmMain, "sFrameBar1")->frame(3));
        Find<SideBar>(FrmMain, "sFrameBar1")->setOpen(3, false);
        QVERIFY(!Find<SideBar>(FrmMain, "sFrameBar1")->frame(3)->isVisible());
        // Nine ticks bring the countdown down to 1, and the tenth tick starts it again at 10.
        for (int tick = 0; tick < 9; ++tick)
            FrmMain->tmClearMemoryTimer();
        QCOMPARE(FrmMain->ClearMemoryCountdown, 1);
        FrmMain->tmClearMemoryTimer();
        QCOMPARE(FrmMain->ClearMemoryCountdown, 10);
    }

    void voiceClipsAreCarried() {
        // There are four voice items, each with a right and a wrong clip. Every resource must be
        // larger than 1000 bytes.
        LoadProgramResources();
        for (int item = 1; item <= 4; ++item)
            for (bool right : {true, false})
                QVERIFY2(QFile(":/voice/" + VoiceClipName(item, right) + ".wav").size() > 1000,
                         qPrintable(VoiceClipName(item, right)));
    }

    void handlerErrorIsShownAndProgramGoesOn() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        // The update shows the bank is still usable before the view is dropped.
        QVERIFY(DrvExec("update tb_Test_Km1 set ChapterID = ChapterID")); // still fine
        // Dropping vb_Chapter_Km1 through a separate connection makes the next question query
        // fail. The click must report exactly one error with SQLite's text and leave question 1 on
        // display.
        BankConnection(QDir(session.dir()).filePath("Driver.dll"), BankPassPhrase())
            .Exec("drop view vb_Chapter_Km1");
        Click(Find<QPushButton>(FrmMain, "btnNext")); // the question query fails inside the click
        QCOMPARE(Dialogs::Shown().size(), 1);
        QVERIFY2(Dialogs::Shown()[0].startsWith("error: ") && Dialogs::Shown()[0].contains("no such table"),
                 qPrintable(Dialogs::Shown()[0]));
        QVERIFY(Find<QLabel>(FrmMain, "lblQuestion")->text().startsWith("1. ")); // the display stays
    }
};

// The Q_OBJECT class lives in this .cpp, so the moc output is included right after the test main.
OSTREL_GUI_TEST_MAIN(TestPractice)
#include "TestPractice.moc"
