// The question editor driven by its controls: loading by id, stepping, saving, the picture.
#include "core/store/DrvHelper.h"
#include "tests/gui/ManageTestSupport.h"
#include "widgets/BigPicFrm.h"
#include "widgets/PictureBox.h"

namespace {
// Every helper below reaches the editor through this global form pointer, so all lookups target
// whichever editor instance the data manager has shown.
TFrmDataModify* editor() {
    return FrmDataModify;
}
// The status label is where the editor reports the outcome of each load, step and save, so most
// tests check their result through this text.
QString msg() {
    return Find<QLabel>(editor(), "lblMsg")->text();
}
// The fixture questions carry their id in their text, e.g. 科目一试题7 for id 7. Reading this box
// therefore shows which row the controls currently hold.
QString question() {
    return Find<QPlainTextEdit>(editor(), "memQuestion")->toPlainText();
}
// Reads the database directly, bypassing the editor, so a test sees what was actually written. For
// example, stored("Answer", 2) runs "select Answer from tb_Test_Km1 where id = 2".
QString stored(const QString& column, int id, const QString& table = "tb_Test_Km1") {
    return BankValue(QStringLiteral("select %1 from %2 where id = %3").arg(column, table).arg(id));
}
// The lettered boxes of the editor by name: topic boxes cbSpecialA … R, option boxes and texts A … D (0 … 3).
QCheckBox* topic(char letter, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    // file and line default to the caller's location through __builtin_FILE and __builtin_LINE and
    // are passed on to Find. The lookup is tied to the test line that asked for the box rather
    // than to this helper.
    return Find<QCheckBox>(editor(), qPrintable(QStringLiteral("cbSpecial") + QChar(letter)), file, line);
}
QCheckBox* optionBox(int i, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    // 'A' + i maps 0 … 3 to cbOptionA … cbOptionD; nothing checks that i stays in that range.
    return Find<QCheckBox>(editor(), qPrintable(QStringLiteral("cbOption") + QChar('A' + i)), file, line);
}
QLineEdit* optionEdit(int i, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    // Same mapping as optionBox, giving edOptionA … edOptionD for 0 … 3.
    return Find<QLineEdit>(editor(), qPrintable(QStringLiteral("edOption") + QChar('A' + i)), file, line);
}
QString tickedTopics() {
    QString letters;
    // Walks all 18 boxes from A to R in letter order, including the untickable Q. The result is
    // therefore alphabetical whatever order the bank stores, e.g. "BCJO" for question one.
    for (char letter = 'A'; letter <= 'R'; ++letter)
        if (topic(letter)->isChecked())
            letters += QChar(letter);
    return letters;
}
// Builds the answer in the same shape the Answer column holds: ticked letters A … D first, then 对
// or 错 for the judgement pair. Question 2 with B ticked and 对 chosen gives "B对", so the result
// compares directly with stored("Answer", id).
QString tickedAnswer() {
    QString answer;
    for (int i = 0; i < 4; ++i)
        if (optionBox(i)->isChecked())
            answer += QChar('A' + i);
    // The judgement radios are appended after the letters, matching the stored order checked in
    // keyboardWalksTheEditor.
    if (Find<QRadioButton>(editor(), "rbtnRight")->isChecked())
        answer += "对";
    if (Find<QRadioButton>(editor(), "rbtnWrong")->isChecked())
        answer += "错";
    return answer;
}
// Replaces the id box's text as a user would: select all, type.
void typeId(const QString& text) {
    // Focus and select-all come first so the typed keys replace the whole id; without selectAll
    // they would be inserted at the cursor. Each keystroke is a separate edit, so the editor sees
    // every prefix, e.g. "99" is first read as 9.
    Find<QLineEdit>(editor(), "edTestID")->setFocus();
    Find<QLineEdit>(editor(), "edTestID")->selectAll();
    // keyClicks with an empty string sends no key at all, so an empty id is produced by deleting
    // the selection instead.
    if (text.isEmpty())
        QTest::keyClick(Find<QLineEdit>(editor(), "edTestID"), Qt::Key_Delete);
    else
        QTest::keyClicks(Find<QLineEdit>(editor(), "edTestID"), text);
}

// Opens the data manager on the given bank, brings TabSheet1 forward and clicks btnShowModifyFrm.
// Returns null when the manager fails to open or the editor is not visible afterwards, so each
// test's QVERIFY(session) stops early. The returned session must stay alive for the whole test.
std::unique_ptr<GuiSession> openEditor(const BankContent& content = ManageContent()) {
    auto session = OpenDataManager(content);
    if (!session)
        return nullptr;
    Find<QTabWidget>(FrmDataManager, "PageControl1")
        ->setCurrentWidget(Find<QWidget>(FrmDataManager, "TabSheet1"));
    Click(Find<QPushButton>(FrmDataManager, "btnShowModifyFrm"));
    // When the editor did not appear, the session is dropped here and the caller gets null.
    return editor()->isVisible() ? std::move(session) : nullptr;
}
} // namespace

// A Qt Test class: each private slot is one test, a slot ending in _data supplies its rows, and
// init runs before each test and each data row.
class TestDataModify : public QObject {
    Q_OBJECT
  private slots:
    // Clears the recorded dialogs so that Dialogs::Shown() in each test counts only what that test
    // caused.
    void init() { Dialogs::Shown().clear(); }

    // Checks the state right after the editor opens: subject-one table, id 1 loaded with its
    // texts, answer, topics and picture, the topic labels and tooltips, and no dialog.
    void showingLoadsQuestionOne() {
        auto session = openEditor();
        QVERIFY(session);
        QCOMPARE(editor()->windowTitle(), QString("修改试题"));
        QCOMPARE(editor()->size(), QSize(834, 686));
        QCOMPARE(editor()->EditTable, QString("tb_Test_Km1"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("1"));
        QVERIFY(Find<QLineEdit>(editor(), "edTestID")->font().bold());
        QCOMPARE(Find<QLabel>(editor(), "lblChapterTitle")->text(),
                 QString("一.道路交通安全法律、法规和规章"));
        QCOMPARE(question(), QString("科目一试题1"));
        QCOMPARE(Find<QPlainTextEdit>(editor(), "memAnalysis")->toPlainText(), QString("解析1"));
        QCOMPARE(optionEdit(0)->text(), QString("甲"));
        QCOMPARE(optionEdit(3)->text(), QString("丁"));
        QCOMPARE(tickedAnswer(), QString("B"));
        QCOMPARE(tickedTopics(), QString("BCJO"));
        QVERIFY(Find<PictureBox>(editor(), "imgTest")->hasPicture());
        QCOMPARE(Find<PictureBox>(editor(), "imgTest")->size(), QSize(243, 113));
        QCOMPARE(topic('A')->text(), QString("A.文字题(9题)"));
        // Bold on A and Q but not on H is part of the expected first showing.
        QVERIFY(topic('A')->font().bold() && topic('Q')->font().bold() && !topic('H')->font().bold());
        QCOMPARE(topic('G')->toolTip(), QString("注意：1.根据“当前操作”的选择来显示的。  2.该选项只读！"));
        QCOMPARE(topic('R')->toolTip(), QString("注意：根据“当前操作”的选择来显示的"));
        QCOMPARE(msg(), QString("..."));
        // Every button and every label other than the picture box must pass TextFits. The object
        // name is the failure message, so a failing control is named in the output.
        for (QWidget* control : editor()->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(control) ||
                (qobject_cast<QLabel*>(control) && control != Find<PictureBox>(editor(), "imgTest")))
                QVERIFY2(TextFits(control), qPrintable(control->objectName()));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    // The window is activated and awaited so that key events and QApplication::focusWidget follow
    // real keyboard focus.
    void keyboardWalksTheEditor() {
        auto session = openEditor();
        QVERIFY(session);
        editor()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor()));
        Find<QLineEdit>(editor(), "edTestID")->setFocus();
        Find<QLineEdit>(editor(), "edTestID")->selectAll();
        // One key after select-all is enough to load question 2; no Enter is sent.
        QTest::keyClicks(Find<QLineEdit>(editor(), "edTestID"), "2");
        QCOMPARE(question(), QString("科目一试题2"));
        // The expected tab order starting from the id box: auto-next box, question, analysis, then
        // option A's box and its text.
        const QList<QWidget*> order = {
            Find<QCheckBox>(editor(), "cbAutoNext"), Find<QPlainTextEdit>(editor(), "memQuestion"),
            Find<QPlainTextEdit>(editor(), "memAnalysis"), optionBox(0), optionEdit(0)};
        // Each Tab is sent to whatever currently has focus and must land on the next widget in the
        // list.
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(optionEdit(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), optionBox(1));
        // Question 2 opens with B unticked. Three presses toggle it on, off and on, so it ends
        // ticked.
        QTest::keyClick(optionBox(1), Qt::Key_Space);
        QTest::keyClick(optionBox(1), Qt::Key_Space);
        QTest::keyClick(optionBox(1), Qt::Key_Space);
        QVERIFY(optionBox(1)->isChecked());
        Find<QPushButton>(editor(), "btnModify")->setFocus();
        QTest::keyClick(Find<QPushButton>(editor(), "btnModify"), Qt::Key_Space);
        // Question 2 was stored as 对; ticking B and saving writes both parts, letter first.
        QCOMPARE(stored("Answer", 2), QString("B对"));
        // the animation topic is left out of the keyboard's way and cannot be ticked with it
        QCOMPARE(topic('Q')->focusPolicy(), Qt::NoFocus);
        // Space sent straight to Q still leaves it unticked, not just its exclusion from the tab
        // chain.
        QTest::keyClick(topic('Q'), Qt::Key_Space);
        QVERIFY(!topic('Q')->isChecked());
    }

    // Typing "99" loads question 9 on the first key, then fails on 99. The message names 99 and
    // the box keeps "99", but question 9's texts, topics ACJ and option 丙 stay shown.
    void missingIdKeepsTheControls() {
        auto session = openEditor();
        QVERIFY(session);
        typeId("99"); // the first keystroke loads question 9
        QCOMPARE(msg(), QString("不存在该题：99"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("99"));
        QCOMPARE(question(), QString("科目一试题9"));
        QCOMPARE(tickedTopics(), QString("ACJ"));
        QCOMPARE(optionEdit(2)->text(), QString("丙"));
    }

    void previousAtOneAndNext() {
        auto session = openEditor();
        QVERIFY(session);
        // Previous at id 1 does not go to 0: it reports the first-question message and leaves the
        // id at 1.
        Click(Find<QPushButton>(editor(), "btnPrev"));
        QCOMPARE(msg(), QString("已经是第一题"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("1"));
        Click(Find<QPushButton>(editor(), "btnNext"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("2"));
        QCOMPARE(question(), QString("科目一试题2"));
        QCOMPARE(tickedAnswer(), QString("对"));
        QCOMPARE(optionEdit(0)->text(), QString());
        QCOMPARE(msg(), QString("已经是第一题")); // 下一题 leaves the message
        Click(Find<QPushButton>(editor(), "btnNext"));
        // Stepping to 3 and back to 2 leaves the message empty, unlike the single Next step just
        // before.
        Click(Find<QPushButton>(editor(), "btnPrev"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("2"));
        QCOMPARE(msg(), QString());
        // no upper bound: past the last question the id goes on and the controls stay
        typeId("12");
        // 12 is the last fixture row here (the count check elsewhere gives 12), so Next goes to
        // 13. That id is reported missing while question 12's texts remain.
        Click(Find<QPushButton>(editor(), "btnNext"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("13"));
        QCOMPARE(msg(), QString("不存在该题：13"));
        QCOMPARE(question(), QString("科目一试题12"));
    }

    // With question 2 shown, select-all and then "1" loads question 1. The following "2" makes the
    // id "12", which loads question 12 and its chapter-five title.
    void typingOverTheId() {
        auto session = openEditor();
        QVERIFY(session);
        Click(Find<QPushButton>(editor(), "btnNext"));
        Find<QLineEdit>(editor(), "edTestID")->setFocus();
        Find<QLineEdit>(editor(), "edTestID")->selectAll();
        QTest::keyClick(Find<QLineEdit>(editor(), "edTestID"), '1');
        QCOMPARE(question(), QString("科目一试题1"));
        QTest::keyClick(Find<QLineEdit>(editor(), "edTestID"), '2');
        QCOMPARE(question(), QString("科目一试题12"));
        QCOMPARE(Find<QLabel>(editor(), "lblChapterTitle")->text(), QString("五.货车专用试题"));
        // "07" passes through "0", which is reported missing. It is then read as 7, the box is
        // rewritten to "7", and the successful load clears the message.
        typeId("07");
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("7"));
        QCOMPARE(question(), QString("科目一试题7"));
        QCOMPARE(msg(), QString()); // "不存在该题：0" on the way is gone once 7 is shown
    }

    // Each row is text that is not a whole number: empty, letters, and two strings shaped like
    // SQL. The test expects each one rejected with the message and no change to the table.
    void idIsReadAsAWholeNumber_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "abc";
        QTest::newRow("injection") << "1 or 1=1";
        QTest::newRow("statement") << "1; delete from tb_Test_Km1";
    }
    void idIsReadAsAWholeNumber() {
        QFETCH(QString, id);
        auto session = openEditor();
        QVERIFY(session);
        // setText delivers the whole string at once, as a paste would, so the editor never sees a
        // shorter valid prefix such as "1".
        Find<QLineEdit>(editor(), "edTestID")->setText(id); // pasted
        // The message quotes the raw text, e.g. 题号必须是整数：“abc” for the letters row, and “” for the
        // empty row.
        const QString expected = QString("题号必须是整数：“%1”").arg(id);
        QCOMPARE(msg(), expected);
        QCOMPARE(question(), QString("科目一试题1"));
        // The label is cleared before each click, so the message reappearing proves that Previous,
        // Next and 修改 each re-check the id. The unchanged id shows none of them stepped.
        for (QPushButton* button :
             {Find<QPushButton>(editor(), "btnPrev"), Find<QPushButton>(editor(), "btnNext"),
              Find<QPushButton>(editor(), "btnModify")}) {
            Find<QLabel>(editor(), "lblMsg")->clear();
            Click(button);
            QCOMPARE(msg(), expected);
            QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), id);
        }
        QVERIFY(Dialogs::Shown().isEmpty());
        // All twelve fixture questions are still there after the statement-shaped id was pressed
        // through every button.
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1 where Question like '科目一试题%'"),
                 QString("12"));
        // A valid id afterwards loads normally and clears the error message.
        typeId("4");
        QCOMPARE(question(), QString("科目一试题4"));
        QCOMPARE(msg(), QString());
    }

    // The second column fixes the order in which the editor writes SpecialID, which is not
    // alphabetical. Ticks A, C and O are stored as "OCA", R, K and L as "LKR", and B and D stay
    // "BD".
    void saveWritesTopicsInBoxOrder_data() {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("topics");
        QTest::newRow("B and D") << "BD"
                                 << "BD";
        QTest::newRow("A, C and O") << "ACO"
                                    << "OCA";
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("R last, L before K") << "RKL"
                                            << "LKR";
    }
    void saveWritesTopicsInBoxOrder() {
        QFETCH(QString, ticks);
        QFETCH(QString, topics);
        auto session = openEditor();
        QVERIFY(session);
        typeId("2");
        // Sets 17 of the 18 boxes, skipping Q (index 16) because the user cannot change it. Each
        // box is ticked exactly when its letter is in ticks, so topics loaded from question 2 are
        // cleared.
        for (int i = 0; i < 18; ++i)
            if (i != 'Q' - 'A')
                SetTicked(topic(char('A' + i)), ticks.contains(QChar('A' + i)));
        Click(Find<QPushButton>(editor(), "btnModify"));
        // A successful save reports this message; the stored column is then compared with the
        // expected order.
        QCOMPARE(msg(), QString("修改成功!"));
        QCOMPARE(stored("SpecialID", 2), topics);
    }

    // Q cannot be ticked by SetTicked on question 1, but loading question 3 ticks it. A real mouse
    // click cannot untick it.
    void animationTopicIsReadOnly() {
        auto session = openEditor();
        QVERIFY(session);
        SetTicked(topic('Q'), true);
        QVERIFY(!topic('Q')->isChecked());
        typeId("3");
        QVERIFY(topic('Q')->isChecked());
        // The click lands 8 pixels from the left edge at mid height, on the box's indicator, so it
        // is a click that would normally toggle the box.
        QTest::mouseClick(topic('Q'), Qt::LeftButton, {}, QPoint(8, topic('Q')->height() / 2));
        QVERIFY(topic('Q')->isChecked());
        SetTicked(topic('B'), false);
        Click(Find<QPushButton>(editor(), "btnModify"));
        // Q keeps the state it was loaded with and is written even though the user cannot change
        // it. B's removal is saved as well.
        QCOMPARE(stored("SpecialID", 3), QString("QC"));
        QCOMPARE(topic('B')->text(), QString("B.图片题(2题)")); // counts refreshed after the save
    }

    // Letter rows use id 1 and judgement rows use id 2. The letters are stored in A to D order
    // whatever the ticks string says, e.g. "DCBA" is stored as "ABCD".
    void saveWritesTheAnswer_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("ticks"); // A … D, R for 对, W for 错
        QTest::addColumn<QString>("answer");
        QTest::newRow("letters") << 1 << "CA"
                                 << "AC";
        QTest::newRow("all letters") << 1 << "DCBA"
                                     << "ABCD";
        QTest::newRow("right") << 2 << "R"
                               << "对";
        QTest::newRow("wrong") << 2 << "W"
                               << "错";
        QTest::newRow("nothing") << 1 << ""
                                 << "";
    }
    void saveWritesTheAnswer() {
        QFETCH(int, id);
        QFETCH(QString, ticks);
        QFETCH(QString, answer);
        auto session = openEditor();
        QVERIFY(session);
        typeId(QString::number(id));
        // Every option box is set, so letters loaded from the bank do not leak into the saved
        // answer.
        for (int i = 0; i < 4; ++i)
            SetTicked(optionBox(i), ticks.contains(QChar('A' + i)));
        if (ticks.contains('R'))
            Click(Find<QRadioButton>(editor(), "rbtnRight"));
        if (ticks.contains('W'))
            Click(Find<QRadioButton>(editor(), "rbtnWrong"));
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(stored("Answer", id), answer);
        // Loading another id and then returning, e.g. 2 then 1 for id 1, makes the controls come
        // from the bank rather than from what the test ticked.
        typeId(QString::number(id == 1 ? 2 : 1));
        typeId(QString::number(id));
        QCOMPARE(tickedAnswer(), answer);
    }

    // In the subject-four table question 2 loads as 错 with no letter. Question 1 then loads as
    // ABD, and neither judgement radio stays chosen from question 2.
    void judgementLoadsWithItsChoice() {
        auto session = openEditor();
        QVERIFY(session);
        Click(Find<QRadioButton>(editor(), "rbtnKm4"));
        typeId("2");
        QCOMPARE(tickedAnswer(), QString("错"));
        QVERIFY(!optionBox(0)->isChecked());
        typeId("1");
        QCOMPARE(tickedAnswer(), QString("ABD")); // the judgement pair is cleared
    }

    // Leading spaces and trailing line breaks are removed, the inner line break is kept, and
    // single quotes are stored as typed. PicName, ChapterID and the row count show that nothing
    // else changed and no row was added.
    void textsAreTrimmedAndQuotesKept() {
        auto session = openEditor();
        QVERIFY(session);
        Find<QPlainTextEdit>(editor(), "memQuestion")->setPlainText("  他说'停车'，\n然后呢？\n\n");
        optionEdit(1)->setText(" 乙's ");
        Find<QPlainTextEdit>(editor(), "memAnalysis")->setPlainText("解析'\n");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(msg(), QString("修改成功!"));
        QCOMPARE(stored("Question", 1), QString("他说'停车'，\n然后呢？"));
        QCOMPARE(stored("OptionB", 1), QString("乙's"));
        QCOMPARE(stored("Analysis", 1), QString("解析'"));
        QCOMPARE(stored("PicName", 1), QString("one.jpg"));
        QCOMPARE(stored("ChapterID", 1), QString("1"));
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), QString("12"));
    }

    // km1[1] is the row with id 2, given Windows line ends in the question and a bare CR in the
    // analysis. Saving without touching them stores them byte for byte.
    void unchangedTextsAreStoredAsTheyWere() {
        BankContent content = ManageContent();
        content.km1[1].question = QStringLiteral("第一行\r\n第二行");
        content.km1[1].analysis = QStringLiteral("甲\r乙");
        auto session = openEditor(content);
        QVERIFY(session);
        typeId("2");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(stored("Question", 2), QString("第一行\r\n第二行"));
        QCOMPARE(stored("Analysis", 2), QString("甲\r乙"));
        // an edited text keeps the stored line breaks
        Find<QPlainTextEdit>(editor(), "memQuestion")->appendPlainText("第三行");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(stored("Question", 2), QString("第一行\r\n第二行\r\n第三行"));
    }

    // Auto-next is on, and the controls still show question 9 after 99 fails to load. Saving must
    // write nothing, report why, and not step the id, and question one's text is still held by
    // exactly one row.
    void savingAMissingIdChangesNothing() {
        auto session = openEditor();
        QVERIFY(session);
        Find<QCheckBox>(editor(), "cbAutoNext")->setChecked(true);
        typeId("99");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(msg(), QString("没有修改任何试题：不存在该题：99"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("99"));
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1 where Question = '科目一试题1'"), QString("1"));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    // With question 7 loaded the bank goes away and id 8 is typed: the load fails, and a later 修改 must not
    // write question 7's texts over question 8 once the bank is back.
    void saveAfterAFailedLoadWritesNothing() {
        auto session = openEditor();
        QVERIFY(session);
        typeId("7");
        QCOMPARE(question(), QString("科目一试题7"));
        // Renaming the bank file out of its path makes the next read fail while the editor stays
        // open.
        const QString bank = AppFilePath(BankFileName());
        QVERIFY(QFile::rename(bank, bank + ".away"));
        typeId("8");
        // The failed read of question 8 is reported in a dialog, while the id box already says 8.
        QVERIFY(!Dialogs::Shown().isEmpty()); // the failed load was reported
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("8"));
        QVERIFY(QFile::rename(bank + ".away", bank));
        // Question 8 is recorded before the save, so the comparison below proves the save left it
        // as it was.
        const QString before = stored("Question", 8);
        Click(Find<QPushButton>(editor(), "btnModify"));
        QVERIFY2(msg().contains("不能修改"), qPrintable(msg()));
        QCOMPARE(stored("Question", 8), before);
        // Question 7, whose texts were still on screen, is not rewritten either.
        QCOMPARE(stored("Question", 7), QString("科目一试题7"));
        // Once question 8 has been read, 修改 works again.
        typeId("8");
        Find<QPlainTextEdit>(editor(), "memQuestion")->setPlainText("改过的试题8");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(msg(), QString("修改成功!"));
        QCOMPARE(stored("Question", 8), QString("改过的试题8"));
    }

    // With auto-next ticked, a successful save of question 1 moves to id 2, loads it, and keeps
    // the success message.
    void autoNextAfterASuccessfulSave() {
        auto session = openEditor();
        QVERIFY(session);
        Click(Find<QCheckBox>(editor(), "cbAutoNext"));
        QVERIFY(Find<QCheckBox>(editor(), "cbAutoNext")->isChecked());
        Find<QPlainTextEdit>(editor(), "memQuestion")->setPlainText("新题");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(stored("Question", 1), QString("新题"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("2"));
        QCOMPARE(question(), QString("科目一试题2"));
        QCOMPARE(msg(), QString("修改成功!"));
        // a save the bank refuses stays where it is
        QVERIFY(DrvExec(
            "create trigger t before update on tb_Test_Km1 begin select raise(abort, 'refused'); end"));
        // The label is preset so any change to it by the refused save would show.
        Find<QLabel>(editor(), "lblMsg")->setText("before");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("2"));
        QCOMPARE(msg(), QString("before"));
        // Exactly one dialog is shown, carrying the database's error text. The id stays at 2 and
        // the label is untouched.
        QCOMPARE(Dialogs::Shown().size(), 1);
        QVERIFY(Dialogs::Shown()[0].contains("refused"));
    }

    // Choosing subject four switches EditTable and reloads question 1 from tb_Test_Km4 with its
    // own chapter title and topic counts. A save there leaves subject one's row 1 alone.
    void subjectButtonsSwitchTheTable() {
        auto session = openEditor();
        QVERIFY(session);
        Click(Find<QRadioButton>(editor(), "rbtnKm4"));
        QCOMPARE(editor()->EditTable, QString("tb_Test_Km4"));
        QCOMPARE(question(), QString("科目四试题1"));
        QCOMPARE(Find<QLabel>(editor(), "lblChapterTitle")->text(), QString("科目四第1章"));
        QCOMPARE(topic('A')->text(), QString("A.文字题(7题)"));
        Find<QPlainTextEdit>(editor(), "memQuestion")->setPlainText("科目四新题");
        Click(Find<QPushButton>(editor(), "btnModify"));
        QCOMPARE(stored("Question", 1, "tb_Test_Km4"), QString("科目四新题"));
        QCOMPARE(stored("Question", 1), QString("科目一试题1"));
        typeId("5");
        // Closing returns the editor to subject one while keeping the current id, so question 5 is
        // reloaded from tb_Test_Km1 with that table's counts.
        editor()->close();
        QVERIFY(Find<QRadioButton>(editor(), "rbtnKm1")->isChecked());
        QCOMPARE(editor()->EditTable, QString("tb_Test_Km1"));
        QCOMPARE(question(), QString("科目一试题5"));
        QCOMPARE(topic('A')->text(), QString("A.文字题(9题)"));
        // Showing the editor again resets the id to 1 regardless of where it was closed.
        Click(Find<QPushButton>(FrmDataManager, "btnShowModifyFrm"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(),
                 QString("1")); // each showing starts at question 1
        QCOMPARE(question(), QString("科目一试题1"));
    }

    // Question 1's picture is scaled into the box, and clicking it opens FrmBigPic at the
    // picture's own size. Question 3's picture animates; question 5 names a picture with no row,
    // and question 2 has none.
    void pictureAndViewer() {
        auto session = openEditor();
        QVERIFY(session);
        QVERIFY(Find<PictureBox>(editor(), "imgTest")->hasPicture());
        QVERIFY(Find<PictureBox>(editor(), "imgTest")->hasScaledContents());
        Click(Find<PictureBox>(editor(), "imgTest"));
        QVERIFY(FrmBigPic->isVisible());
        QCOMPARE(FrmBigPic->size(), QSize(40, 20)); // the fixture JPEG at its own size
        FrmBigPic->hide();
        typeId("3");
        QVERIFY(Find<PictureBox>(editor(), "imgTest")->hasPicture());
        QVERIFY(Find<PictureBox>(editor(), "imgTest")->isAnimated());
        typeId("5"); // names a picture with no row
        QVERIFY(!Find<PictureBox>(editor(), "imgTest")->hasPicture());
        typeId("2"); // no picture
        QVERIFY(!Find<PictureBox>(editor(), "imgTest")->hasPicture());
        // Clicking an empty picture box must not open the viewer, and none of the missing pictures
        // raises a dialog.
        Click(Find<PictureBox>(editor(), "imgTest"));
        QVERIFY(!FrmBigPic->isVisible());
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    // The first subject-one picture row is replaced with bytes that are not an image. Question 1
    // still loads its text, shows no picture, and raises no dialog.
    void undecodablePictureShowsNothing() {
        BankContent content = ManageContent();
        content.picsKm1[0].bytes = QByteArray("not a picture");
        auto session = openEditor(content);
        QVERIFY(session);
        QVERIFY(!Find<PictureBox>(editor(), "imgTest")->hasPicture());
        QCOMPARE(question(), QString("科目一试题1"));
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    void deleteTheShownQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }
    void deleteTheShownQuestion() {
        QFETCH(bool, yes);
        auto session = openEditor();
        QVERIFY(session);
        // Question 2 is marked as a wrong answer, so the isWrong count shows whether the deletion
        // took the row away with that mark.
        QVERIFY(DrvExec("update tb_Test_Km1 set isWrong = 1, WrongTimes = 3 where id = 2"));
        typeId("2");
        // Preloads the reply to the next confirmation, so the click does not wait for a user.
        Dialogs::SetNextAnswer(yes);
        Click(Find<QPushButton>(editor(), "btnDelete"));
        // Exactly one confirmation is shown, recorded with the "confirm: " prefix and naming
        // question 2.
        QCOMPARE(Dialogs::Shown(),
                 QStringList({"confirm: 删除第2题？删除后它也从错题本和各个练习列表中消失。"}));
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), yes ? QString("11") : QString("12"));
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1 where isWrong = 1"),
                 yes ? QString("0") : QString("1"));
        if (!yes)
            return;
        QCOMPARE(Find<QLabel>(editor(), "lblMsg")->text(), QString("已删除第2题"));
        // After the deletion the shown texts belong to no row, so 修改 refuses and the count stays
        // at 11.
        Click(Find<QPushButton>(editor(), "btnModify")); // the shown texts are not written anywhere
        QVERIFY(Find<QLabel>(editor(), "lblMsg")->text().contains("没有读取成功"));
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), QString("11"));
    }

    // Next with nothing edited steps without asking. After typed edits, a declined confirmation
    // keeps the id and the edits. Closing is declined the same way. An accepted confirmation
    // discards the edits without writing them.
    void leavingUnsavedEditsAsks() {
        auto session = openEditor();
        QVERIFY(session);
        Click(Find<QPushButton>(editor(), "btnNext")); // nothing edited: no question
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("2"));
        QVERIFY(Dialogs::Shown().isEmpty());
        Find<QPlainTextEdit>(editor(), "memQuestion")->setFocus();
        TypeText(Find<QPlainTextEdit>(editor(), "memQuestion"), "改");
        Dialogs::SetNextAnswer(false);
        Click(Find<QPushButton>(editor(), "btnNext"));
        QCOMPARE(Dialogs::Shown(), QStringList({"confirm: 第2题的修改还没有保存，放弃这些修改？"}));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("2")); // stays with the edits
        QVERIFY(Find<QPlainTextEdit>(editor(), "memQuestion")->toPlainText().contains("改"));
        Dialogs::SetNextAnswer(false);
        editor()->close();
        QVERIFY(editor()->isVisible());
        Dialogs::SetNextAnswer(true);
        Click(Find<QPushButton>(editor(), "btnPrev"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("1"));
        QCOMPARE(BankValue("select Question from tb_Test_Km1 where id = 2"), QString("科目一试题2"));
        // The dialog list is cleared so the final check covers only the save and the step after
        // it.
        Dialogs::Shown().clear();
        TypeText(Find<QPlainTextEdit>(editor(), "memQuestion"), "存");
        Click(Find<QPushButton>(editor(), "btnModify"));
        // A saved edit no longer counts as unsaved, so Next steps without a confirmation.
        Click(Find<QPushButton>(editor(), "btnNext")); // saved: no question
        QVERIFY(Dialogs::Shown().isEmpty());
    }

    // Typing another id or choosing the other subject over unsaved edits asks; kept edits stay shown.
    void typingOverUnsavedEditsAsks() {
        auto session = openEditor();
        QVERIFY(session);
        TypeText(Find<QPlainTextEdit>(editor(), "memQuestion"), "改");
        Dialogs::SetNextAnswer(false);
        // Declining leaves the id box back at 1 with the typed text kept, although the keys typed
        // 5.
        typeId("5");
        QCOMPARE(Dialogs::Shown(), QStringList({"confirm: 第1题的修改还没有保存，放弃这些修改？"}));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), QString("1"));
        QVERIFY(question().contains("改"));
        Dialogs::SetNextAnswer(false);
        // A real click on the subject-four radio is declined: subject one stays checked, the table
        // is unchanged, and the edits stay.
        QTest::mouseClick(Find<QRadioButton>(editor(), "rbtnKm4"), Qt::LeftButton);
        QVERIFY(Find<QRadioButton>(editor(), "rbtnKm1")->isChecked());
        QCOMPARE(editor()->EditTable, QString("tb_Test_Km1"));
        QVERIFY(question().contains("改"));
        Dialogs::SetNextAnswer(true);
        typeId("5");
        QCOMPARE(question(), QString("科目一试题5"));
        // Accepting loads question 5; question 1 in the bank still holds its original text.
        QCOMPARE(stored("Question", 1), QString("科目一试题1"));
    }

    // The data manager opens the editor on the row selected in its grid: by a double-click on the row or
    // by 显示修改窗口, in the subject of the grid's rows.
    void managerOpensTheSelectedRow_data() {
        // One row double-clicks a subject-one grid row; the other selects a subject-four row and
        // presses the button.
        QTest::addColumn<bool>("subjectFour");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("subject one, double-click") << false << true;
        QTest::newRow("subject four, button") << true << false;
    }
    void managerOpensTheSelectedRow() {
        QFETCH(bool, subjectFour);
        QFETCH(bool, doubleClick);
        auto session = OpenDataManager();
        QVERIFY(session);
        TFrmDataManager* manager = FrmDataManager;
        Find<QTabWidget>(manager, "PageControl1")->setCurrentWidget(Find<QWidget>(manager, "TabSheet1"));
        QTest::mouseClick(subjectFour ? Find<QRadioButton>(manager, "rbtnKm4")
                                      : Find<QRadioButton>(manager, "rbtnKm1"),
                          Qt::LeftButton);
        // Searching fills the grid sg with the chosen subject's questions, and column 0 holds each
        // row's id.
        Click(Find<QPushButton>(manager, "btnSearch")); // every question of the subject
        // The third row is used so the shown id differs from the 1 that an ordinary showing starts
        // at.
        const int row = 2;
        const QString id = Find<QTableWidget>(manager, "sg")->item(row, 0)->text();
        const QString table = subjectFour ? "tb_Test_Km4" : "tb_Test_Km1";
        if (doubleClick) {
            // A single click on column 3 of the row selects it first; the double-click at the same
            // point then opens the editor.
            const QRect cell = Find<QTableWidget>(manager, "sg")
                                   ->visualRect(Find<QTableWidget>(manager, "sg")->model()->index(row, 3));
            QTest::mouseClick(Find<QTableWidget>(manager, "sg")->viewport(), Qt::LeftButton, {},
                              cell.center());
            QTest::mouseDClick(Find<QTableWidget>(manager, "sg")->viewport(), Qt::LeftButton, {},
                               cell.center());
        } else {
            Find<QTableWidget>(manager, "sg")->selectRow(row);
            Click(Find<QPushButton>(manager, "btnShowModifyFrm"));
        }
        QVERIFY(editor()->isVisible());
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), id);
        QCOMPARE(Find<QRadioButton>(editor(), "rbtnKm4")->isChecked(), subjectFour);
        // The editor must show the grid row's id, the grid's subject, and that row's stored
        // question from the matching table.
        QCOMPARE(question(), stored("Question", id.toInt(), table));

        // With unsaved edits the editor asks before it shows another row; kept edits stay.
        TypeText(Find<QPlainTextEdit>(editor(), "memQuestion"), "改");
        Find<QTableWidget>(manager, "sg")->selectRow(0);
        Dialogs::SetNextAnswer(false);
        Click(Find<QPushButton>(manager, "btnShowModifyFrm"));
        // Asking to show row 0 over the edits raises one confirmation. Declining it keeps the
        // earlier id.
        QCOMPARE(Dialogs::Shown().size(), 1);
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(), id);
        Dialogs::SetNextAnswer(true);
        // Accepting on a second click shows row 0's id from the grid.
        Click(Find<QPushButton>(manager, "btnShowModifyFrm"));
        QCOMPARE(Find<QLineEdit>(editor(), "edTestID")->text(),
                 Find<QTableWidget>(manager, "sg")->item(0, 0)->text());
        // Row 0 was loaded fresh, so closing here meets no unsaved edits.
        editor()->close();
    }
};

// The macro takes this test class. The .moc include after it is needed because a Q_OBJECT class
// declared in a .cpp must have moc's output compiled in the same file.
OSTREL_GUI_TEST_MAIN(TestDataModify)
#include "TestDataModify.moc"
