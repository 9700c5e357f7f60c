// Checks over the real sources of the shipped bank.
#include "bank/builder/BankSource.h"
#include "core/manage/ImportPreview.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

class TestBankContent : public QObject {
    Q_OBJECT
    BankSources m_sources;
  private slots:
    void initTestCase() { m_sources = LoadBankSources(DefaultBankSourceDir()); }

    void everyQuestionIsWellFormed() {
        QVERIFY2(m_sources.problems.isEmpty(), qPrintable(m_sources.problems.join('\n')));
    }

    void bankIsLargeAndComposable() {
        const QStringList problems = BankContentProblems(m_sources);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The shipped questions, exported and imported again, are never refused by the import's row check.
    void everyQuestionPassesTheImportCheck() {
        QStringList refused;
        for (const QVector<BankQuestion>* subject : {&m_sources.content.km1, &m_sources.content.km4})
            for (const BankQuestion& q : *subject) {
                const QString problem =
                    RowProblem({QString::number(q.chapter), q.special, q.question, q.picName, q.optionA,
                                q.optionB, q.optionC, q.optionD, q.answer, q.analysis});
                if (!problem.isEmpty())
                    refused << q.question.left(30) + "：" + problem;
            }
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
    }

    // The cue check itself: a bank whose key is always the longest option (never the shortest), always A,
    // with three-letter multiple-choice keys and only 对 is caught on every count.
    void cueCheckCatchesPatterns() {
        BankContent c;
        for (int i = 0; i < 10; ++i) {
            BankQuestion single{1, "AC", "单选", "较长的正确选项", "短", "短", "短", "A", "解析", ""};
            BankQuestion multiple{1, "AD", "多选", "甲", "乙", "丙", "丁", "ABC", "解析", ""};
            BankQuestion judgement{1, "AE", "判断", "", "", "", "", "对", "解析", ""};
            c.km4 << single << multiple << judgement;
        }
        const QString problems = GuessingCueProblems(c).join('\n');
        for (const char* expected :
             {"subject four: keyed option uniquely longest: 100.0 %",
              "subject four: keyed option uniquely shortest: 0.0 %", "single-choice key A: 100.0 %",
              "single-choice key B: 0.0 %", "multiple-choice keys of 2 letters: 0.0 %",
              "subject four chapter 1 对: 100.0 %"})
            QVERIFY2(problems.contains(QString::fromUtf8(expected)), qPrintable(problems));
        QVERIFY(!problems.contains("multiple-choice keys of 3 letters"));
    }

    void everyPictureDecodes() {
        const QStringList failed = RenderBankPictures(m_sources);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
        for (const auto* pictures : {&m_sources.content.picsKm1, &m_sources.content.picsKm4}) {
            for (const BankPicture& picture : *pictures) {
                QByteArray bytes = picture.bytes;
                QBuffer buffer(&bytes);
                const bool animated = picture.name.endsWith(".gif");
                QImageReader reader(&buffer, animated ? "gif" : "jpeg");
                const QImage image = reader.read();
                QVERIFY2(!image.isNull(), qPrintable(picture.name));
                QCOMPARE(image.size(), QSize(500, 280));
                if (animated)
                    QVERIFY2(reader.imageCount() >= 2, qPrintable(picture.name));
            }
        }
    }
};

QTEST_MAIN(TestBankContent)
#include "TestBankContent.moc"
