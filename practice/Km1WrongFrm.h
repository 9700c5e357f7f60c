// TFrmKm1Wrong: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmKm1Wrong : public QWidget {
    Q_OBJECT
public:
    explicit TFrmKm1Wrong(QWidget* parent = nullptr);
};
