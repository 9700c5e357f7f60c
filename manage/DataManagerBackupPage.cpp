// The data manager's page "备份与恢复": the copies of the bank taken before each change, and restoring one.
#include "core/store/BankBackup.h"
#include "manage/DataManagerFrm.h"
#include "manage/SGridHelper.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/ErrorGuard.h"
#include "widgets/GuideChanges.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString countText(int count) {
    return count < 0 ? QStringLiteral("无法读取") : QString::number(count);
}

} // namespace

QWidget* TFrmDataManager::makeBackupPage() {
    auto* page = Named(new QWidget, "TabSheet5");
    lblBackupFolder = MakeLabel(page, "lblBackupFolder", QString(), QPoint());
    btnRestoreBackup = MakeButton(page, "btnRestoreBackup", QStringLiteral("恢复所选备份"), QRect());
    sgBackup = MakeStringGrid(page, "sgBackup", {"时间", "备份前的操作", "科目一题数", "科目四题数"},
                              {150, 200, 90, 90}, true);
    auto* row = new QHBoxLayout;
    row->addWidget(btnRestoreBackup);
    row->addWidget(lblBackupFolder, 1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(row);
    layout->addWidget(sgBackup, 1);
    connect(btnRestoreBackup, &QPushButton::clicked, this, Guarded([this] { btnRestoreBackupClick(); }));
    return page;
}

void TFrmDataManager::LoadBackupList() {
    lblBackupFolder->setText(QStringLiteral("备份文件夹：") + QDir::toNativeSeparators(BackupFolder()) +
                             QStringLiteral("（保留最近 %1 份）").arg(kBackupsKept));
    m_backupPaths.clear();
    const QList<BankBackupInfo> backups = ListBackups();
    SetGridRowCount(sgBackup, 1 + int(backups.size()));
    for (int i = 0; i < backups.size(); ++i) {
        const BankBackupInfo& backup = backups[i];
        const QStringList cells = {backup.taken.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                   backup.takenBefore, countText(backup.countKm1),
                                   countText(backup.countKm4)};
        for (int column = 0; column < cells.size(); ++column)
            sgBackup->setItem(i, column, new QTableWidgetItem(cells[column]));
        m_backupPaths << backup.path;
    }
}

void TFrmDataManager::btnRestoreBackupClick() {
    const int row = sgBackup->currentRow();
    if (row < 0 || row >= m_backupPaths.size()) {
        Dialogs::Information(this, QStringLiteral("请先在列表中选择一份备份。"));
        return;
    }
    const QString when = GridCell(sgBackup, 0, row + 1);
    const QString what = GridCell(sgBackup, 1, row + 1);
    if (!Dialogs::Confirm(this, QStringLiteral("把题库恢复成 %1（%2之前）的备份？\r"
                                               "恢复前，现在的题库会先备份一份。")
                                    .arg(when, what)))
        return;
    restoreBankFrom(m_backupPaths[row]);
}

void TFrmDataManager::restoreBankFrom(const QString& backupPath) {
    RestoreBackup(backupPath);
    LoadBackupList();
    FormShow(); // chapter counts and guide list of the restored bank
    emit GuideChanges()->changed();
    Dialogs::Information(this, QStringLiteral("题库已恢复。"));
}
