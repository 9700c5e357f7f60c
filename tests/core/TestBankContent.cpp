// Checks over the real sources of the shipped bank.
#include "bank/builder/BankSource.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

class TestBankContent : public QObject {
    Q_OBJECT
    BankSources m_sources;
private slots:
    void initTestCase() { m_sources = LoadBankSources(DefaultBankSourceDir()); }

    void everyQuestionIsWellFormed() { QVERIFY2(m_sources.problems.isEmpty(), qPrintable(m_sources.problems.join('\n'))); }

    void bankIsLargeAndComposable() {
        const QStringList problems = BankContentProblems(m_sources);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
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
