// An import run in a process of its own, for the test that kills it: imports a workbook's subject-one
// sheet into the bank of the given folder as the import page does (a backup first), says "paused" once
// the given number of rows is stored and then waits to be killed.
#include "core/manage/BankImport.h"
#include "core/store/BankBackup.h"
#include "core/store/BankSchema.h"
#include "core/store/DrvError.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s bank-folder workbook rows-before-pause\n", argv[0]);
        return 2;
    }
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    const int pauseAt = std::atoi(argv[3]);
    bool stop = false;
    ImportHooks hooks;
    hooks.stopImport = &stop;
    hooks.beforeFirstStore = [] { BackupBank(QStringLiteral("导入科目一")); };
    hooks.showCounters = [pauseAt](const ImportCounters& counters) {
        if (counters.imported != pauseAt)
            return;
        std::printf("paused\n");
        std::fflush(stdout);
        for (;;)
            pause();
    };
    try {
        ImportSheet(QString::fromLocal8Bit(argv[2]), kTableKm1, hooks);
    } catch (const DrvError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
