// TFrmKm1Chapter: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmKm1Chapter : public QWidget {
    Q_OBJECT
public:
    explicit TFrmKm1Chapter(QWidget* parent = nullptr);
};
