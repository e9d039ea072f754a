#pragma once
// The program's resources of the custom type "JSON": all-presets files made at build time by our own writer from
// the start-up data.
#include <QByteArrayView>

#include <optional>

std::optional<QByteArrayView> FindJsonResource(int id);
