// TFrmDataManager: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmDataManager : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDataManager(QWidget* parent = nullptr);
};
