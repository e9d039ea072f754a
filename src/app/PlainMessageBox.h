#pragma once
// A plain Qt message box behind the model's message-box requests, until the skinned box takes over.
#include "platform/MessageBoxService.h"

class PlainMessageBox final : public platform::MessageBoxService {
public:
    int Show(const platform::MessageBoxRequest& request) override;
};
