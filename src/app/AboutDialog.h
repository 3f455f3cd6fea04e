#pragma once
// Help ▸ About Kelvaro: the version, and where this program keeps your settings and your
// recent boards, as paths a coach can select and copy (for a backup, or a bug report).
#include <QDialog>

class QLineEdit;

namespace kel {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const QString& settingsFile, const QString& recentFolder, QWidget* parent = nullptr);

    QLineEdit* Edit_Settings = nullptr;
    QLineEdit* Edit_Recent = nullptr;
};

} // namespace kel
