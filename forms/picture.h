#pragma once

#include "forms/twips.h"

#include <QWidget>

namespace forms {

/// An SVG drawing or a BMP bitmap from the program's resources, stretched to its box.
class Picture : public QWidget
{
    Q_OBJECT

public:
    Picture(QWidget *form, QStringView name, QStringView resource, TwipRect place);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
};

} // namespace forms
