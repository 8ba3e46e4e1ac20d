// The account operations of the club's service: the form each sends and what its reply
// means. Texts are UTF-8 here; the exchange turns them into the service's code page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form_fields.h"

namespace klondar::online {

// Contact details, in the order the service's reply lists them.
struct TInfo14 {
  std::string Name1, Name2, About, Telephone, EMailO, WebSite, Skype, OK, VK, Telegram, FaceBook,
      Twitter, Instagramm, YouTube;
};

// The edit limit of each contact field in the contact dialog, in the order above.
inline constexpr std::array<int, 14> kInfoLimits = {20, 20, 50, 20, 50, 50, 50,
                                                    50, 50, 50, 60, 50, 50, 50};
std::array<std::string*, 14> InfoFields(TInfo14& info);

// The member's account, held once while the game runs.
struct TVelUser {
  // The country of the place "1-001" until one is chosen.
  std::string Nick, Pw, City, Country1 = "Russia", Country2 = "1-001";
  char Sex = 'M';
  std::string EMail, DateR = "00.00.0000", R01 = "xxx", R02 = "xxx", R03 = "xxx";
  std::int32_t R04 = 0, R05 = 0, R06 = 0;
  std::string PwC;
  TInfo14 Info;
};

enum class CreateResult { kCreated = 0, kNickTaken = 1, kFailed = 2 };

FormFields CreateAccountForm(const TVelUser& user);
CreateResult ReadCreateAccountReply(std::string_view reply);

FormFields ReadAccountForm(const std::string& nick, const std::string& password);
// Resets the fields the reply fills, then fills them; false when refused or unreadable.
bool ReadAccountReply(std::string_view reply, TVelUser& user);

FormFields MemberCountForm();

FormFields ReadInfoForm(const std::string& nick);
std::optional<TInfo14> ReadInfoReply(std::string_view reply);

// "$" and "~" of the texts become spaces. Carries the member's password: the service keeps
// a member's page for the member alone.
FormFields SaveInfoForm(const std::string& nick, const std::string& password, TInfo14 info);

// The member's photo (JPEG bytes) for the photo store, with the member's password.
std::string UploadPhotoBody(const std::string& nick, const std::string& password,
                            std::string_view jpeg);
bool PhotoSavedReply(std::string_view reply);

// The club currency: crediting what the service has awarded the member, and the balance.
FormFields CreditCurrencyForm(const std::string& nick, const std::string& password,
                              std::int32_t amount);
FormFields ReadCurrencyForm(const std::string& nick);

}  // namespace klondar::online
