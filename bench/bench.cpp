// ostrel-bench: speed figures of the bank layer on a bank of realistic size.
#include "bench/BenchSupport.h"
#include "store/BankStatements.h"
#include "store/DrvHelper.h"
#include "store/SqliteHelper.h"

#include <QGuiApplication>
#include <QRandomGenerator>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const BenchBank bank = MakeRealisticBank();
    QRandomGenerator random(42);
    auto anyId = [&]() { return QString::number(random.bounded(1, bank.km1Count + 1)); };

    // The floor: the same query on a connection that is already open.
    BankConnection open(AppFilePath(BankFileName()), BankPassPhrase());
    const Figures floor = Measure(2000, [&]() { open.Query(TestRecordSql(kTableKm1, anyId())); });
    const Figures query = Measure(2000, [&]() { DrvQuery(TestRecordSql(kTableKm1, anyId())); });
    const Figures execFloor = Measure(300, [&]() {
        open.Exec(SqlText({" update tb_Test_Km1", " set WrongTimes = WrongTimes + 1 ", " where id = " + anyId()}));
    });
    open.Close();
    const Figures inc = Measure(300, [&]() { IncWrongTimes(anyId(), kTableKm1); });

    PrintFigure("testrecord_query", query, &floor);
    PrintFigure("inc_wrong_times", inc, &execFloor);
    PrintFigure("testrecord_floor", floor, nullptr);
    return 0;
}
