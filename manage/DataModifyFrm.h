// TFrmDataModify: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmDataModify : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDataModify(QWidget* parent = nullptr);
};
