#include "commands/memodocument.h"

#include "storage/memolimits.h"

MemoDocument::MemoDocument(QString path)
    : m_file(std::move(path), MemoLimits::fileBytes) {}

MemoFile::Loaded MemoDocument::read() {
    MemoFile::Loaded now = MemoFile::load(m_file.path());
    if (!now.failure.isEmpty())
        m_unreadable = now.failure;
    else if (now.version.exists())
        m_unreadable.clear();
    return now;
}

void MemoDocument::loaded(const MemoFile::Loaded &file) {
    inStep(file);
}

void MemoDocument::followed(const MemoFile::Loaded &file) {
    inStep(file);
}

void MemoDocument::inStep(const MemoFile::Loaded &file) {
    m_file.setVersion(file.version);
    m_text = TextFingerprint::of(file.text);
    m_twinForms = file.twinForms;
    m_textOnDisk = true;
}

void MemoDocument::saved(const FileVersion &written, const QString &text) {
    m_file.setVersion(written);
    m_text = TextFingerprint::of(text);
    m_textOnDisk = true;
}

void MemoDocument::cutShort(const FileVersion &written) {
    m_file.setVersion(written);
    m_textOnDisk = false;
}

void MemoDocument::keptOver(const FileVersion &now) {
    m_file.setVersion(now);
}

bool MemoDocument::changedTo(const FileVersion &now) {
    if (!now.sameBytes(m_file.version()))
        return true;
    m_file.setVersion(now);
    return false;
}
