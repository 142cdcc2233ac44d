#include "toolkit/LayoutUnits.h"

#include <QFont>
#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace toolkit {

void ApplyLayoutUnits(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : std::as_const(widgets)) {
        if (!widget->testAttribute(Qt::WA_SetFont)) continue;
        QFont font = widget->font();
        if (font.pointSizeF() <= 0) continue;
        font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
        widget->setFont(font);
    }
}

namespace {

QStringList& DataFileFaces()
{
    static QStringList families;
    return families;
}

QStringList HanFaces(const QLocale& language)
{
    const QString japanese = QStringLiteral("Noto Sans CJK JP"), korean = QStringLiteral("Noto Sans CJK KR"),
                  simplified = QStringLiteral("Noto Sans CJK SC"), traditional = QStringLiteral("Noto Sans CJK TC");
    switch (language.language()) {
    case QLocale::Japanese:
        return {japanese, simplified, traditional, korean};
    case QLocale::Korean:
        return {korean, traditional, simplified, japanese};
    case QLocale::Chinese:
        if (language.script() == QLocale::TraditionalHanScript) return {traditional, simplified, japanese, korean};
        return {simplified, traditional, japanese, korean};
    default:
        return {simplified, traditional, japanese, korean};
    }
}

// The face that writes a script, where the folder carries one.
QString FaceOf(QLocale::Script script)
{
    switch (script) {
    case QLocale::ArabicScript:
        return QStringLiteral("Noto Sans Arabic UI");
    case QLocale::HebrewScript:
        return QStringLiteral("Noto Sans Hebrew");
    case QLocale::ThaiScript:
        return QStringLiteral("Noto Sans Thai UI");
    case QLocale::DevanagariScript:
        return QStringLiteral("Noto Sans Devanagari UI");
    case QLocale::GeorgianScript:
        return QStringLiteral("Noto Sans Georgian");
    case QLocale::ArmenianScript:
        return QStringLiteral("Noto Sans Armenian");
    default:
        return {};
    }
}

}  // namespace

void SetDataFileFaces(const QStringList& families) { DataFileFaces() = families; }

void InstallFontSubstitutions(const QLocale& language)
{
    // Qt tries the faces in this order for each letter Liberation Sans
    // lacks, asking each for the script's shaping rules on the way: the
    // faces cut to the data files' letters, then the language's own script.
    QStringList faces = {QStringLiteral("Liberation Sans")};
    faces << DataFileFaces();
    // Liberation Sans lacks some of these languages' letters (Vietnamese's
    // stacked accents, Kazakh's ү): Noto Sans writes them whole, so that no
    // word is drawn in two faces.
    if (language.language() == QLocale::Vietnamese || language.language() == QLocale::Kazakh)
        faces.prepend(QStringLiteral("Noto Sans"));
    if (const QString own = FaceOf(language.script()); !own.isEmpty() && !faces.contains(own)) faces << own;
    for (const QString& face : HanFaces(language))
        if (!faces.contains(face)) faces << face;
    for (QLocale::Script script : {QLocale::ArabicScript, QLocale::HebrewScript, QLocale::ThaiScript,
                                   QLocale::DevanagariScript, QLocale::GeorgianScript, QLocale::ArmenianScript})
        if (!faces.contains(FaceOf(script))) faces << FaceOf(script);
    faces << QStringLiteral("DejaVu Sans");
    const QString stood = QStringLiteral("MS Sans Serif");
    QFont::removeSubstitutions(stood);
    QFont::insertSubstitutions(stood, faces);
}

}  // namespace toolkit
