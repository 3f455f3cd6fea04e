/*
 * Files a story in a library folder under a name made from its title, and asks for the details to
 * file it with. The title is reduced to letters, digits and dashes, then numbered until no entry
 * in the folder has that name. Finding a name creates nothing: it is taken only once the story is
 * written, so repeated calls before that give the same answer. The dialog only collects values;
 * its caller passes them on to the saving function.
 */
#include "window/LibrarySave.h"

#include "base/BoardKinds.h"
#include "base/TimeStamp.h"
#include "designer/LibraryFields.h"
#include "story/StoryFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace kel {

namespace {

constexpr int kMaxNameLength = 60;

// Each run of other characters becomes one dash, written only when a further letter or digit
// follows, so none leads or trails: "Rondo 4 v 2!" gives "Rondo-4-v-2" and "../x" gives "x".
// Slashes and dots never get through, which keeps the name inside its folder.
QString stem(const QString& title)
{
    QString s;
    bool gap = false;
    for (const QChar c : title) {
        if (c.isLetterOrNumber()) {
            if (gap && !s.isEmpty()) s += QLatin1Char('-');
            s += c;
            gap = false;
        } else {
            gap = true;
        }
        if (s.size() >= kMaxNameLength) break;
    }
    // A surrogate pair cut in two is no character.
    if (!s.isEmpty() && s.back().isHighSurrogate()) s.chop(1);
    return s.isEmpty() ? QStringLiteral("drill") : s;
}

} // namespace

QString LibraryFileName(const QString& dir, const QString& title)
{
    const QString base = stem(title);
    const QDir folder(dir);
    for (int n = 1;; ++n) {
        const QString name = (n == 1 ? base : base + QStringLiteral("-%1").arg(n)) + QLatin1Char('.') +
                             QLatin1String(story::kExtension);
        const QString path = folder.filePath(name);
        // exists() follows links and says no for one whose target is gone; the second test counts
        // such a link as taken too.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return path;
    }
}

QString ProposedStoryName(const QString& folder, const QString& drillTitle)
{
    // A blank title would otherwise be named "drill"; the time tells such boards apart.
    if (drillTitle.trimmed().isEmpty()) return FileStamp() + QLatin1Char('.') + QLatin1String(story::kExtension);
    return QFileInfo(LibraryFileName(folder, drillTitle)).fileName();
}

QString SaveToLibraryDir(const QString& dir, const QString& title, const story::LibraryInfo& lib, story::Story story,
                         std::int64_t end, QString* error)
{
    if (!QDir().mkpath(dir)) {
        if (error) *error = QCoreApplication::translate("kel::LibrarySave", "Cannot make the library folder \"%1\".").arg(dir);
        return QString();
    }
    // The story came by value, so the library details and title go into this copy and the caller's
    // board keeps its own. They must be set before Text() makes the file's contents.
    story.Open.Library = lib;
    // A blank title leaves the drill's own title as it was; a board that is no drill gets the
    // title only in its file name.
    if (IsDrillMode(story.Open.Mode) && !title.trimmed().isEmpty()) story.Open.Drill.Title = title.trimmed();
    const QString path = LibraryFileName(dir, title);
    if (!story::WriteFile(path, story.Text(end).toUtf8(), error)) return QString();
    return path;
}

LibrarySaveDialog::LibrarySaveDialog(QWidget* parent, const QString& title, const story::LibraryInfo& lib)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("librarySaveDialog"));
    setWindowTitle(tr("Save to library"));
    title_ = new QLineEdit(title, this);
    title_->setMaxLength(200);
    title_->setMinimumWidth(320);
    title_->setObjectName(QStringLiteral("libraryTitle"));
    category_ = new QComboBox(this);
    category_->setObjectName(QStringLiteral("libraryCategory"));
    designer::AddCategories(category_, false);
    // findData gives -1 for a value not in the list, and max turns that into the first entry, so
    // something is always selected.
    category_->setCurrentIndex(std::max(0, category_->findData(int(lib.Category))));
    age_ = new QComboBox(this);
    age_->setObjectName(QStringLiteral("libraryAge"));
    designer::AddAgeGroups(age_);
    age_->setCurrentIndex(std::max(0, age_->findData(lib.AgeGroup)));
    minutes_ = new QSpinBox(this);
    minutes_->setObjectName(QStringLiteral("libraryMinutes"));
    // The range comes before the value because a spin box clamps a value to the range it has at
    // that moment. The lowest value, 0, shows as "Not said".
    minutes_->setRange(0, story::kMaxLibraryMinutes);
    minutes_->setSpecialValueText(tr("Not said"));
    minutes_->setSuffix(tr(" min"));
    minutes_->setValue(lib.Minutes);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Title:"), title_);
    form->addRow(tr("Category:"), category_);
    form->addRow(tr("Age group:"), age_);
    form->addRow(tr("Minutes:"), minutes_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    save_ = buttons->button(QDialogButtonBox::Save);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A file name is made from the title: there must be one.
    const auto follow = [this] { save_->setEnabled(!title_->text().trimmed().isEmpty()); };
    connect(title_, &QLineEdit::textChanged, this, follow);
    // textChanged comes only with an edit, so the title the dialog opens with is checked here
    // once.
    follow();
}

QString LibrarySaveDialog::Title() const
{
    return title_->text().trimmed();
}

// Works on a copy of the details passed in, so fields the dialog doesn't ask about come back
// unchanged.
story::LibraryInfo LibrarySaveDialog::Info(story::LibraryInfo lib) const
{
    lib.Category = story::DrillCategory(category_->currentData().toInt());
    lib.AgeGroup = age_->currentData().toInt();
    lib.Minutes = minutes_->value();
    return lib;
}

} // namespace kel
