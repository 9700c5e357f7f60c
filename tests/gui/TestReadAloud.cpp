// Read-aloud in the practice and exam windows: 朗读 and the key R read the shown question, 自动朗读 reads
// each new one, moving on stops the reading; with no sound device nothing plays and nothing fails.
#include "core/speech/MandarinSpeech.h"
#include "exam/Mock1Frm.h"
#include "exam/Mock2Frm.h"
#include "practice/PracticePanel.h"
#include "tests/TestBank.h"
#include "tests/gui/GuiTestSupport.h"
#include "widgets/ReadAloud.h"
#include "widgets/WindowRegistry.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>

namespace {

ReadAloud& reader() {
    return ReadAloud::Instance();
}

QString shownQuestion(QWidget* window) {
    return Find<QLabel>(window, "lblQuestion")->text();
}

// Waits for the reading under way to be made whole, and checks what was read.
void expectReadingOf(QWidget* window) {
    QVERIFY(reader().reading());
    QCOMPARE(reader().readText(), SpeechText(shownQuestion(window)));
    QSignalSpy made(&reader(), &ReadAloud::synthesised);
    QVERIFY(made.wait(10000));
    QVERIFY(reader().samplesMade() > 0);
    // Without a sound device the samples go nowhere and the reading simply ends.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        QVERIFY(!reader().playing());
        QVERIFY(!reader().reading());
    }
    QVERIFY2(Dialogs::Shown().isEmpty(), qPrintable(Dialogs::Shown().join('\n')));
}

void activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(window->isActiveWindow());
}

} // namespace

class TestReadAloud : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The real sound path: on a headless machine there is no device, and that must be fine.
        qunsetenv("OSTREL_NO_SOUND");
    }
    void init() {
        Dialogs::Shown().clear();
        reader().stop();
    }

    void buttonAndKeyReadTheQuestion() {
        GuiSession session(FixtureContent(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        QPushButton* button = Find<QPushButton>(FrmMain, "btnReadAloud");
        QCOMPARE(button->text(), QString("朗读"));
        // On the practice display's title line, beside 收藏, with nothing over it.
        const QRect onPanel(button->mapTo(Panel(), QPoint()), button->size());
        QVERIFY(onPanel.top() < Find<QWidget>(FrmMain, "questionArea")->y());
        QCOMPARE(Panel()->childAt(onPanel.center()), button);
        QVERIFY(onPanel.right() < Find<QPushButton>(FrmMain, "btnStar")->x());
        QVERIFY(!Find<QCheckBox>(FrmMain, "ckbAutoRead")->isChecked()); // off until the learner ticks it
        QVERIFY(!reader().reading()); // a question shown does not read by itself
        Click(button);
        expectReadingOf(FrmMain);

        Click(Find<QPushButton>(FrmMain, "btnNext"));
        activate(FrmMain);
        Find<AnswerSheet>(FrmMain, "sgUp")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
        expectReadingOf(FrmMain);
        QVERIFY(Find<QLabel>(FrmMain, "lblUserAnswer")->text().isEmpty()); // R answers nothing
    }

    void movingOnStopsTheReading() {
        GuiSession session(FixtureContent(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        Click(Find<QPushButton>(FrmMain, "btnReadAloud"));
        QVERIFY(reader().reading());
        QSignalSpy made(&reader(), &ReadAloud::synthesised);
        Click(Find<QPushButton>(FrmMain, "btnNext"));
        QVERIFY(!reader().reading());
        QVERIFY(!reader().playing());
        // What the stopped reading still makes is dropped: the next reading counts only its own samples.
        Click(Find<QPushButton>(FrmMain, "btnReadAloud"));
        QVERIFY(made.wait(10000));
        QCOMPARE(made.count(), 1);
        // (espeak-ng's output varies by a few samples from run to run; a piece of 50 ms is over 1,000.)
        const qint64 own = SynthesiseMandarin(SpeechText(shownQuestion(FrmMain))).samples.size();
        QVERIFY2(qAbs(reader().samplesMade() - own) < 500,
                 qPrintable(QStringLiteral("%1 vs %2").arg(reader().samplesMade()).arg(own)));
    }

    void autoReadReadsEveryNewQuestion() {
        GuiSession session(FixtureContent(), "[RivadeZara]\nAutoNext=0\n");
        QVERIFY(session.start());
        QCheckBox* box = Find<QCheckBox>(FrmMain, "ckbAutoRead");
        QCOMPARE(box->text(), QString("自动朗读"));
        Click(box);
        QVERIFY(box->isChecked());
        QVERIFY(session.configText().contains("AutoRead=1"));
        Click(Find<QPushButton>(FrmMain, "btnNext"));
        expectReadingOf(FrmMain);
        Click(Find<QPushButton>(FrmMain, "btnPre"));
        expectReadingOf(FrmMain);
        Click(box); // off: the reading stops and the next question is not read
        QVERIFY(session.configText().contains("AutoRead=0"));
        Click(Find<QPushButton>(FrmMain, "btnNext"));
        QVERIFY(!reader().reading());
    }

    void examReadsAloud() {
        GuiSession session(FixtureContent(), "[RivadeZara]\nAutoNext=0\nAutoRead=1\n");
        QVERIFY(session.start());
        reader().stop();
        FrmMock1->ExamSubject = 1;
        FrmMock1->show();
        Click(Find<QPushButton>(FrmMock1, "btnStart"));
        QVERIFY(FrmMock2->isVisible());
        QVERIFY(Find<QCheckBox>(FrmMock2, "ckbAutoRead")->isChecked());
        expectReadingOf(FrmMock2); // question 1 read as it is shown
        Click(Find<QPushButton>(FrmMock2, "btnReadAloud"));
        expectReadingOf(FrmMock2);
        activate(FrmMock2);
        Find<AnswerSheet>(FrmMock2, "sgUp")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R);
        expectReadingOf(FrmMock2);
        FrmMock2->close();
    }
};

OSTREL_GUI_TEST_MAIN(TestReadAloud)
#include "TestReadAloud.moc"
