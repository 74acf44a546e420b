/*
 * Hands account, tutee and mail requests on to RuntimeServerManager, adding controller state such
 * as the app id, the current username or the language. That state is read when the call is made,
 * so it must be set beforehand. Results come back through the callbacks, which are moved along and
 * not run here, except that the tutee list is first written to a local copy. KeptTutees reads that
 * copy back without a request, and the picture download ends in currentUserPicture.
 */
#include <utility>

#include "app/app_controller.h"
#include "app/internal/file_attempt.h"
#include "foundation/io_utils.h"
#include "server/runtime_server_manager.h"
#include "state/local_copy.h"

namespace VostDigital::TavioStudio {

void AppController::CallPlayerLogin(const std::string& username, const std::string& password,
                                    PlayerLoginCallback done) {
  RuntimeServerManager::Login(*this, appId, username, password, std::move(done));
}

// The third string selects this overload. The code is forwarded as given, even when empty, so a
// login without a code belongs to the shorter overload.
void AppController::CallPlayerLogin(const std::string& username, const std::string& password,
                                    const std::string& smsCode, PlayerLoginCallback done) {
  RuntimeServerManager::Login(*this, appId, username, password, smsCode, std::move(done));
}

void AppController::CallPlayerRecover(const std::string& email, const std::string& phone,
                                      PlayerRecoverCallback done) {
  RuntimeServerManager::RecoverToken(*this, appId, email, phone, std::move(done));
}

// Every argument before the callback is a string, so the compiler cannot notice two that are
// swapped. Keep the order equal to that of RegisterPlayer when adding or moving one.
void AppController::CallPlayerRegister(const std::string& username, const std::string& password,
                                       const std::string& userref, const std::string& name,
                                       const std::string& nickname, const std::string& gender,
                                       const std::string& phone, const std::string& birthDate,
                                       const std::string& email, const std::string& organization,
                                       const std::string& sector, const std::string& duty,
                                       PlayerRegisterCallback done) {
  RuntimeServerManager::RegisterPlayer(*this, appId, username, password, userref, name, nickname,
                                       gender, phone, birthDate, email, organization, sector, duty,
                                       std::move(done));
}

// The tutor is not a parameter: currentUsername takes that role, as it stands at the time of the
// call.
void AppController::CallTuteeRegister(const std::string& tuteeEmail, const std::string& tuteeName,
                                      std::int32_t profileId, bool sendMail, bool reportTutor,
                                      bool forceNew, bool forceArchive,
                                      TuteeRegisterCallback done) {
  RuntimeServerManager::RegisterTutee(*this, appId, currentUsername, tuteeEmail, tuteeName,
                                      profileId, sendMail, reportTutor, forceNew, forceArchive,
                                      std::move(done));
}

void AppController::CallTutorGetTutees(TutorGetTuteesCallback done) {
  RuntimeServerManager::GetTutorTutees(
      *this, appId, currentUsername,
      [path = keptTuteesFilePath(), done = std::move(done)](const std::string&) {
        // The error text is left unnamed because the response itself decides: without one, nothing
        // is written and the earlier copy stays.
        const auto answer = RuntimeServerManager::getTutorTuteesResponse();
        if (answer) TryFiles([&] { return LocalCopy::Write(path, *answer); });
        // Runs whether or not the copy could be written. Null means there was no answer, while an
        // empty list means an answer without tutees. The pointer leads into the response, so copy
        // the list if it is needed after the callback returns.
        if (done) done(answer ? &answer->collection : nullptr);
      });
}

std::string AppController::keptTuteesFilePath() const {
  return IOUtils::CombinePaths({playerFolder(), FileNamePlayerTutees});
}

// An empty optional means that no copy could be read, which callers can tell from a copy that
// holds an empty list.
std::optional<std::vector<AccountRecords::TuteeData>> AppController::KeptTutees() const {
  AccountRecords::TuteesResponse kept;
  if (!TryFiles([&] { return LocalCopy::ReadInto(keptTuteesFilePath(), kept); })) return {};
  // A member of a local is not moved implicitly on return, so without std::move the whole vector
  // would be copied into the optional.
  return std::move(kept.collection);
}

// Both usernames come from the controller, so the tutee has to be the current one before this is
// called.
void AppController::CallTuteeArchive(bool archived, TuteeArchiveCallback done) {
  RuntimeServerManager::ArchiveTutee(*this, appId, currentUsername, currentTuteeUsername, archived,
                                     std::move(done));
}

void AppController::CallSendMail(const std::string& filedata, const std::string& filename,
                                 const std::string& filetype, SendMailCallback done) {
  RuntimeServerManager::SendMail(*this, appId, currentLanguageCode, filedata, filename, filetype,
                                 std::move(done));
}

// Unlike registration, this passes no app id and takes the phone number in three parts: country
// code, area code and number.
void AppController::CallUpdateProfire(const std::string& username, const std::string& password,
                                      const std::string& userref, const std::string& name,
                                      const std::string& nickname, const std::string& gender,
                                      const std::string& countryCode, const std::string& areaCode,
                                      const std::string& userNumber, const std::string& birthDate,
                                      const std::string& email, const std::string& organization,
                                      const std::string& sector, const std::string& duty,
                                      UpdatePlayerInfoCallback done) {
  RuntimeServerManager::UpdatePlayerInfo(*this, username, password, userref, name, nickname, gender,
                                         countryCode, areaCode, userNumber, birthDate, email,
                                         organization, sector, duty, std::move(done));
}

// The picture arrives later, in a callback that uses this controller, which must therefore still
// exist. If two loads overlap, the one that finishes last decides the picture.
void AppController::LoadPlayerPicture(const std::string& fileHash) {
  RuntimeServerManager::DownloadTextureFromDisk(
      *this, fileHash, "image/jpeg",
      [this, fileHash](const std::string& error, std::shared_ptr<Texture> picture) {
        // Both early returns leave currentUserPicture as it was, so a failed load does not blank a
        // picture already shown.
        if (!error.empty()) return Log::Error("{}", error);
        if (!picture) return Log::Error("currentUserPicture texture object is null.");
        // Named before it is published, so whoever reads currentUserPicture can tell from its name
        // which file it came from.
        picture->name = fileHash;
        currentUserPicture = std::move(picture);
      });
}

}  // namespace VostDigital::TavioStudio
