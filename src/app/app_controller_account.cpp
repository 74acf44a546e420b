#include <utility>

#include "app/app_controller.h"
#include "server/runtime_server_manager.h"

namespace VostDigital::TavioStudio {

void AppController::CallPlayerLogin(Text username, Text password, PlayerLoginCallback done) {
  RuntimeServerManager::Login(*this, appId, username, password, std::move(done));
}

void AppController::CallPlayerLogin(Text username, Text password, Text smsCode,
                                    PlayerLoginCallback done) {
  RuntimeServerManager::Login(*this, appId, username, password, smsCode, std::move(done));
}

void AppController::CallPlayerRecover(Text email, Text phone, PlayerRecoverCallback done) {
  RuntimeServerManager::RecoverToken(*this, appId, email, phone, std::move(done));
}

void AppController::CallPlayerRegister(Text username, Text password, Text userref, Text name,
                                       Text nickname, Text gender, Text phone, Text birthDate,
                                       Text email, Text organization, Text sector, Text duty,
                                       PlayerRegisterCallback done) {
  RuntimeServerManager::RegisterPlayer(*this, appId, username, password, userref, name, nickname,
                                       gender, phone, birthDate, email, organization, sector, duty,
                                       std::move(done));
}

void AppController::CallTuteeRegister(Text tuteeEmail, Text tuteeName, std::int32_t profileId,
                                      bool sendMail, bool reportTutor, bool forceNew,
                                      bool forceArchive, TuteeRegisterCallback done) {
  RuntimeServerManager::RegisterTutee(*this, appId, currentUsername, tuteeEmail, tuteeName,
                                      profileId, sendMail, reportTutor, forceNew, forceArchive,
                                      std::move(done));
}

void AppController::CallTutorGetTutees(TutorGetTuteesCallback done) {
  RuntimeServerManager::GetTutorTutees(
      *this, appId, currentUsername, [done = std::move(done)](Text) {
        const auto answer = RuntimeServerManager::getTutorTuteesResponse();
        if (done) done(answer ? &answer->collection : nullptr);
      });
}

void AppController::CallTuteeArchive(bool archived, TuteeArchiveCallback done) {
  RuntimeServerManager::ArchiveTutee(*this, appId, currentUsername, currentTuteeUsername, archived,
                                     std::move(done));
}

void AppController::CallSendMail(Text filedata, Text filename, Text filetype,
                                 SendMailCallback done) {
  RuntimeServerManager::SendMail(*this, appId, currentLanguageCode, filedata, filename, filetype,
                                 std::move(done));
}

void AppController::CallUpdateProfire(Text username, Text password, Text userref, Text name,
                                      Text nickname, Text gender, Text countryCode, Text areaCode,
                                      Text userNumber, Text birthDate, Text email,
                                      Text organization, Text sector, Text duty,
                                      UpdatePlayerInfoCallback done) {
  RuntimeServerManager::UpdatePlayerInfo(*this, username, password, userref, name, nickname, gender,
                                         countryCode, areaCode, userNumber, birthDate, email,
                                         organization, sector, duty, std::move(done));
}

void AppController::LoadPlayerPicture(Text fileHash) {
  RuntimeServerManager::DownloadTextureFromDisk(
      *this, fileHash, "image/jpeg",
      [this, fileHash](Text error, std::shared_ptr<Texture> picture) {
        if (!error.empty()) return Log::Error("{}", error);
        if (!picture) return Log::Error("currentUserPicture texture object is null.");
        picture->name = fileHash;
        currentUserPicture = std::move(picture);
      });
}

}  // namespace VostDigital::TavioStudio
