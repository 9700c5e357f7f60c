// TFrmKm4Chapter: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmKm4Chapter : public QWidget {
    Q_OBJECT
public:
    explicit TFrmKm4Chapter(QWidget* parent = nullptr);
};
