/*
 * Installs itself as the message-box service for its lifetime, restores the one it replaced on
 * destruction, and records each request under a mutex. Every request is answered with the answer
 * field, IDOK unless the test changes it. Texts works on the copy Requests() returns, so the lock
 * is not held while the list is built.
 */
#pragma once
// A message-box service that records requests and answers with a fixed button.
#include "platform/MessageBoxService.h"

#include <QStringList>

#include <mutex>
#include <vector>

namespace testing_support {

class RecordingMessageBox final : public platform::MessageBoxService {
public:
    RecordingMessageBox() { m_previous = platform::SetMessageBoxService(this); }
    ~RecordingMessageBox() override { platform::SetMessageBoxService(m_previous); }

    int Show(const platform::MessageBoxRequest& request) override
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        return answer;
    }
    std::vector<platform::MessageBoxRequest> Requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    // The requests' texts in the order asked.
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto& request : Requests())
            texts << request.text;
        return texts;
    }

    int answer = platform::IDOK;

private:
    mutable std::mutex m_mutex;
    std::vector<platform::MessageBoxRequest> m_requests;
    platform::MessageBoxService* m_previous = nullptr;
};

} // namespace testing_support
