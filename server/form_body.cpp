#include "form_body.h"

#include <QByteArrayList>
#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "storage/cp1251.h"

namespace klondar::server {

namespace {

QByteArray Raw(QByteArray part) {
  part.replace('+', ' ');
  return QByteArray::fromPercentEncoding(part);
}

std::string Utf8(const QByteArray& bytes) {
  return storage::Cp1251ToUtf8(std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace

FormBody FormBody::Parse(const QByteArray& body) {
  FormBody form;
  std::unordered_set<std::string> seen;
  for (const QByteArray& field : body.split('&')) {
    // No operation of the game sends more; a body of thousands of fields is no request.
    if (form.fields_.size() == kMostFields) break;
    const qsizetype equals = field.indexOf('=');
    if (equals <= 0) continue;
    std::string name = Utf8(Raw(field.left(equals)));
    if (!seen.insert(name).second) continue;
    form.fields_.emplace_back(std::move(name), Raw(field.mid(equals + 1)));
  }
  return form;
}

bool FormBody::Has(const std::string& name) const {
  return std::any_of(fields_.begin(), fields_.end(),
                     [&name](const auto& field) { return field.first == name; });
}

std::optional<QByteArray> FormBody::Bytes(const std::string& name) const {
  for (const auto& [fieldName, value] : fields_) {
    if (fieldName == name) return value;
  }
  return std::nullopt;
}

std::optional<std::string> FormBody::Text(const std::string& name) const {
  const std::optional<QByteArray> bytes = Bytes(name);
  if (!bytes) return std::nullopt;
  return Utf8(*bytes);
}

std::optional<std::int32_t> FormBody::Number(const std::string& name) const {
  const std::optional<std::string> text = Text(name);
  if (!text || text->empty()) return std::nullopt;
  std::int32_t value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace klondar::server
