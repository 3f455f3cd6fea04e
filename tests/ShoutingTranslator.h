#pragma once
// A translator for the named contexts that gives every text back in capitals: a message
// shows which of its pieces went through the translator, and in which context (a piece
// looked up in a context of another name stays as it is).
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

class ShoutingTranslator : public QTranslator {
public:
    explicit ShoutingTranslator(QStringList contexts) : contexts_(std::move(contexts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~ShoutingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (!contexts_.contains(QLatin1String(context))) return {};
        return QString::fromUtf8(source).toUpper();
    }

private:
    QStringList contexts_;
};
