/*
 * Installs itself as the process's file-dialog service for its lifetime and records each request
 * under a mutex, so another thread may show dialogs while the test reads Requests(). Every request
 * gets the public answer field, which stays empty unless the test sets it.
 */
#pragma once
// A file-dialog service that records requests and answers with a fixed choice (nothing: cancelled).
#include "platform/FileDialogService.h"

#include <mutex>
#include <vector>

namespace testing_support {

class RecordingFileDialog final : public platform::FileDialogService {
public:
    // Keeps what the setter hands back and puts it back on destruction, so nested instances must
    // end in reverse order of creation.
    RecordingFileDialog() { m_previous = platform::SetFileDialogService(this); }
    ~RecordingFileDialog() override { platform::SetFileDialogService(m_previous); }

    std::optional<QString> Show(const platform::FileDialogRequest& request) override
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        return answer;
    }
    std::vector<platform::FileDialogRequest> Requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

    std::optional<QString> answer;

private:
    mutable std::mutex m_mutex;
    std::vector<platform::FileDialogRequest> m_requests;
    platform::FileDialogService* m_previous = nullptr;
};

} // namespace testing_support
