/*
 * Builds the dialog that shows the version and two paths, which the caller supplies. The
 * constructor does all the work, and both paths go through pathField.
 */
#include "app/AboutDialog.h"

#include "story/Story.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kel {

namespace {
// A path shown whole where it can be selected and copied, but not edited.
QLineEdit* pathField(const QString& path, const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(QDir::toNativeSeparators(path), parent);
    edit->setReadOnly(true);
    edit->setAccessibleName(name);
    // Setting the text leaves the cursor at its end; moved to the start, a long path shows its
    // beginning.
    edit->setCursorPosition(0);
    // Wide enough for a usual home folder's path; a longer one scrolls.
    edit->setMinimumWidth(qMin(edit->fontMetrics().horizontalAdvance(edit->text()) + 24,
                               edit->fontMetrics().averageCharWidth() * 90));
    return edit;
}
} // namespace

AboutDialog::AboutDialog(const QString& settingsFile, const QString& recentFolder, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("Dlg_About");
    setWindowTitle(tr("About Kelvaro"));
    auto* top = new QVBoxLayout(this);
    // The bold tag makes this label rich text, so the version is escaped to keep a "<" or "&" in
    // it from being read as markup.
    auto* title = new QLabel(tr("<b>Kelvaro %1</b>").arg(story::ProgramVersion().toHtmlEscaped()), this);
    title->setObjectName("Lbl_AboutVersion");
    top->addWidget(title);
    top->addWidget(new QLabel(tr("Training drills and tactics boards for soccer coaches."), this));

    auto* form = new QFormLayout;
    Edit_Settings = pathField(settingsFile, tr("Settings file"), this);
    Edit_Settings->setObjectName("Edit_Settings");
    Edit_Recent = pathField(recentFolder, tr("Recent boards"), this);
    Edit_Recent->setObjectName("Edit_Recent");
    form->addRow(tr("Settings file:"), Edit_Settings);
    form->addRow(tr("Recent boards:"), Edit_Recent);
    top->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so it reports through rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
}

} // namespace kel
