#pragma once
// Where a video goes: written beside its final name and put in place in one step
// when complete, so a cancel or a failure leaves no partial file (and an existing
// file as it was).
#include <QSaveFile>
#include <QString>

#include <memory>

namespace kel::video {

class VideoFile {
public:
    // False (with the reason) when PATH is no place for a file (a folder, a device)
    // or its folder cannot take one.
    bool Open(const QString& path, QString* error);
    QIODevice* Device() { return file_.get(); }
    // Puts the finished file in place.
    bool Commit(QString* error);
    // Drops everything written.
    void Cancel();
    ~VideoFile() { Cancel(); }

private:
    std::unique_ptr<QSaveFile> file_;
};

} // namespace kel::video
