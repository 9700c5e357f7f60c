// TFrmKm4Wrong: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmKm4Wrong : public QWidget {
    Q_OBJECT
public:
    explicit TFrmKm4Wrong(QWidget* parent = nullptr);
};
