// TFrmDataGuideModify: not built yet; an empty window under its class name.
#pragma once

#include <QWidget>

class TFrmDataGuideModify : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDataGuideModify(QWidget* parent = nullptr);
};
