/*
 * Turns each account request into the form fields it posts and each reply into values for TVelUser
 * or TInfo14. InfoFields fixes one order for the fourteen contact fields: ReadInfoReply fills them
 * from record values 1 to 14, and SaveInfoForm pairs them with its fourteen form names.
 */
#include "account_operations.h"

#include "reply_format.h"

namespace klondar::online {

// The pointers point into info and stay valid only while it lives; their order decides both the
// reply position and the form name of each field.
std::array<std::string*, 14> InfoFields(TInfo14& info) {
  return {&info.Name1,    &info.Name2,   &info.About,      &info.Telephone, &info.EMailO,
          &info.WebSite,  &info.Skype,   &info.OK,         &info.VK,        &info.Telegram,
          &info.FaceBook, &info.Twitter, &info.Instagramm, &info.YouTube};
}

FormFields CreateAccountForm(const TVelUser& user) {
  return {{"nick", user.Nick},
          {"pw", user.Pw},
          {"city", user.City},
          {"country1", user.Country1},
          {"country2", user.Country2},
          {"sex", std::string(1, user.Sex)},
          {"email", user.EMail},
          {"dater", user.DateR},
          {"R01", user.R01},
          {"R02", user.R02},
          {"R03", user.R03},
          {"R04", std::to_string(user.R04)},
          {"R05", std::to_string(user.R05)},
          {"R06", std::to_string(user.R06)}};
}

CreateResult ReadCreateAccountReply(std::string_view reply) {
  // Checked before "ok", so a reply carrying both markers means a taken nick, and one with neither
  // means failure.
  if (HasMarker(reply, "is")) return CreateResult::kNickTaken;
  if (HasMarker(reply, "ok")) return CreateResult::kCreated;
  return CreateResult::kFailed;
}

FormFields ReadAccountForm(const std::string& nick, const std::string& password) {
  return {{"nick", nick}, {"pw", password}, {"label0", "0"}};
}

bool ReadAccountReply(std::string_view reply, TVelUser& user) {
  // Reset before any check, so on every false return these fields hold the placeholders while
  // Nick, Pw and Info stay untouched.
  user.City = user.Country1 = user.Country2 = user.EMail = "#";
  user.R01 = user.R02 = user.R03 = "#";
  user.Sex = '#';
  user.DateR = "00.00.0000";
  user.R04 = user.R05 = user.R06 = 0;
  if (HasMarker(reply, "no")) return false;
  const std::optional<std::string_view> record = SingleRecord(reply);
  if (!record) return false;
  const RecordValues values(*record);
  const std::optional<std::int32_t> r04 = values.Int(10), r05 = values.Int(11),
                                    r06 = values.Int(12);
  // Needs at least 12 values and all three numbers readable, or nothing beyond the reset is
  // written.
  if (values.Count() < 12 || !r04 || !r05 || !r06) return false;
  user.City = values.Text(1);
  user.Country1 = values.Text(2);
  user.Country2 = values.Text(3);
  const std::string sex = values.Text(4);
  // An empty sex value keeps "#" rather than indexing an empty string.
  user.Sex = sex.empty() ? '#' : sex[0];
  user.EMail = values.Text(5);
  user.DateR = values.Text(6);
  user.R01 = values.Text(7);
  user.R02 = values.Text(8);
  user.R03 = values.Text(9);
  user.R04 = *r04;
  user.R05 = *r05;
  user.R06 = *r06;
  return true;
}

FormFields MemberCountForm() { return {{"label1", "0"}}; }

FormFields ReadInfoForm(const std::string& nick) {
  return {{"nick", nick}, {"labelinforead", "0"}};
}

std::optional<TInfo14> ReadInfoReply(std::string_view reply) {
  if (HasMarker(reply, "no")) return std::nullopt;
  const std::optional<std::string_view> record = SingleRecord(reply);
  if (!record) return std::nullopt;
  const RecordValues values(*record, '~');
  TInfo14 info;
  int number = 1;
  // number runs from 1 to 14, one per field, so the first value fills Name1 and the fourteenth
  // fills YouTube.
  for (std::string* field : InfoFields(info)) *field = values.Text(number++);
  return info;
}

FormFields SaveInfoForm(const std::string& nick, const std::string& password, TInfo14 info) {
  static constexpr std::array<const char*, 14> kNames = {
      "namei", "name2", "about",    "telephone", "emailo",  "website",    "skype",
      "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube"};
  FormFields form = {{"nick", nick}, {"pw", password}, {"labelinfosave", "0"}};
  std::size_t at = 0;
  for (std::string* field : InfoFields(info)) {
    // info is a by-value copy, so these replacements never reach the caller's Info.
    for (char& c : *field) {
      if (c == '$' || c == '~') c = ' ';
    }
    // at walks kNames in step with InfoFields.
    form.emplace_back(kNames[at++], *field);
  }
  return form;
}

std::string UploadPhotoBody(const std::string& nick, const std::string& password,
                            std::string_view jpeg) {
  // The JPEG bytes are percent-encoded and follow the encoded nick and password as the photo
  // field.
  return EncodeForm({{"nick", nick}, {"pw", password}}) + "&photo=" + PercentEncode(jpeg);
}

bool PhotoSavedReply(std::string_view reply) { return HasMarker(reply, "ok"); }

FormFields CreditCurrencyForm(const std::string& nick, const std::string& password,
                              std::int32_t amount) {
  return {{"nick", nick}, {"pw", password}, {"labelvelsave", "0"}, {"R04", std::to_string(amount)}};
}

FormFields ReadCurrencyForm(const std::string& nick) {
  return {{"nick", nick}, {"labelvelread", "0"}};
}

}  // namespace klondar::online
