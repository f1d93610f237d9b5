// Upload and download of missions through the sharing service, one request at a time.
#include "frontend/mission_sharing.h"

#include <cstdlib>

#include "platform/device/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace ironstrait {

namespace {

std::string WithSlash(std::string address) {
  if (address.empty() || address.back() != '/') address += '/';
  return address;
}

// A code as the service keeps it: the player may type it in either case.
std::string UpperCase(std::string code) {
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return code;
}

}  // namespace

std::string MissionSharing::ServiceAddress() {
  const char* set = std::getenv(SERVICE_ADDRESS_VARIABLE);
  if (set && *set) return WithSlash(set);
  return DEFAULT_SERVICE_ADDRESS;
}

HttpClient::Options MissionSharing::DefaultClientOptions() {
  HttpClient::Options o;
  o.maxReplyBytes = MAX_REPLY_BYTES;
  return o;
}

std::string MissionSharing::ShownReply(std::string_view reply) {
  std::string_view line = reply.substr(0, reply.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return Excerpt(line, MAX_SHOWN_REPLY_BYTES);
}

MissionSharing::MissionSharing(CustomMissions& missions, HttpClient::Options clientOptions)
    : BaseAddress(ServiceAddress()), missions_(missions), client_(std::move(clientOptions)) {
  SetClipboard = [](const std::string& text) {
    return DeviceServices::Current().SetClipboard(text);
  };
}

void MissionSharing::SetBusy(bool busy) {
  UploadButtonInteractable = !busy;
  DownloadButtonInteractable = !busy;
}

void MissionSharing::Send(Kind kind, const std::string& path, const std::string& body) {
  kind_ = kind;
  request_ =
      client_.Post(WithSlash(BaseAddress) + path, body, {{"Content-Type", "application/json"}});
  SetBusy(true);
}

// --- upload ---

void MissionSharing::UploadMission() {
  if (Busy()) return;
  const std::optional<std::string> path = missions_.SelectedEditorMissionPath();
  if (!path) return;
  Log::Info("Reading mission " + *path);
  std::string why;
  const std::optional<std::string> text = Files::ReadAllText(*path, MAX_SAVE_TEXT_BYTES, &why);
  auto refuse = [this](const RecordProblem& fault) {
    UploadText = std::string(UNSHAREABLE) + MissionFaultText(fault) + ".";
  };
  if (!text) {
    Log::Warning("Cannot read mission " + *path + ": " + why);
    return refuse(
        {Files::TooLarge(why) ? RecordFault::TooLarge : RecordFault::Unreadable, "", why});
  }
  // A mission the lists would call damaged (its date alone may not read: the editor keeps it
  // to be mended) is refused in the words the panel tells such a mission in.
  const SaveFileReadResult read = SaveFileFromText(*text);
  const RecordProblem fault =
      read.Ok ? SaveFileRecordFault(read.File) : RecordProblem{read.Fault, read.Field, read.Error};
  if (!fault.Ok()) {
    Log::Warning("Mission " + *path + " cannot be shared: " + fault.Message);
    return refuse(fault);
  }
  // The service keeps only what the game can play, checked as the service checks it: a file
  // that would be refused is not sent.
  if (const LoadResult check = CheckSharedMission(*text); !check.Ok) {
    Log::Warning("Mission " + *path + " cannot be shared: " + check.Error);
    UploadText = std::string(UNSHAREABLE) + Excerpt(check.Error, 120);
    return;
  }
  Log::Info("Uploading mission " + *path);
  // What was sent, not the text itself: a mission can be megabytes long.
  Log::Info("Uploading... (" + std::to_string(text->size()) + " bytes)");
  UploadText = "Uploading...";
  Send(Kind::Upload, "submitMissionFile", *text);
}

void MissionSharing::FinishUpload(const HttpResult& r) {
  if (!r.Ok) {
    UploadText = r.Error;
    return;
  }
  // The code is the reply's last five characters; a reply that does not end in one gave none,
  // and nothing reaches the clipboard. Of the reply itself only its first line is shown, cut
  // short and escaped: the service's words, never pages of whatever came back.
  const std::string code = r.Text.size() >= 5 ? r.Text.substr(r.Text.size() - 5) : "";
  const std::string shown = ShownReply(r.Text);
  if (!IsValidShareCode(code)) {
    UploadText = shown + NO_CODE_LINE;
    return;
  }
  Log::Info("Uploaded mission, share code " + code);
  UploadText = shown + COPIED_LINE;
  if (SetClipboard && !SetClipboard(code)) Log::Warning("The share code could not be copied");
}

// --- download ---

void MissionSharing::ShowDownloadPopup() {
  DownloadButtonVisible = true;
  PlayDownloadedButtonVisible = false;
  DownloadPopupVisible = true;
}

void MissionSharing::HideDownloadPopup() { DownloadPopupVisible = false; }

void MissionSharing::DownloadMission() {
  if (Busy()) return;
  const std::string code = UpperCase(DownloadCode);
  // The code goes into the request and into a file name: only five plain letters or digits.
  if (!IsValidShareCode(code)) {
    DownloadResult = INVALID_CODE;
    return;
  }
  Log::Info("Downloading " + code);
  DownloadResult = "Downloading...";
  code_ = code;
  const std::string body = "{ \"fileName\":" + DumpJson(Json(code)) + ",\"Game\":\"Dravenmoor\"}";
  Send(Kind::Download, "getMissionFile", body);
}

void MissionSharing::FinishDownload(const HttpResult& r) {
  if (!r.Ok) {
    DownloadResult = r.Error;
    return;
  }
  auto refuse = [this](const std::string& why) {
    Log::Warning("Downloaded mission " + code_ + " refused: " + why);
    DownloadResult = UNREADABLE_DOWNLOAD;
    DownloadButtonVisible = false;
    PlayDownloadedButtonVisible = false;
  };
  // Checked as the game's loader checks a mission, and as the service checked it, before
  // anything is written.
  const SaveFileReadResult read = SaveFileFromText(r.Text);
  if (!read.Ok) return refuse(read.Error);
  const LoadResult check = CheckSharedMission(r.Text);
  if (!check.Ok) return refuse(check.Error);
  const std::optional<std::string> path = DownloadFilePath(code_);
  if (!path) return refuse("the code cannot name a file");
  std::string error;
  int errorNumber = 0;
  if (!Files::WriteAllText(*path, r.Text, &error, &errorNumber)) {
    // The service sent a good mission: the player is told it could not be kept, and why, in
    // their words; the path and the system's reason go to the log.
    Log::ToldError("Downloaded mission " + code_ + " could not be kept: cannot write " + *path +
                   ": " + error);
    DownloadResult =
        std::string(UNKEPT_DOWNLOAD) + std::string(SaveFaultWords(WriteFault(errorNumber)));
    DownloadButtonVisible = false;
    PlayDownloadedButtonVisible = false;
    return;
  }
  DownloadResult = "Successfully downloaded " + read.File.CustomMissionName;
  LastDownloadedMission = read.File.CustomMissionName;
  DownloadButtonVisible = false;
  PlayDownloadedButtonVisible = true;
  missions_.SetupMissionEditorList();
}

void MissionSharing::PlayDownloadedMission() {
  HideDownloadPopup();
  missions_.ShowCustomMissions();
  const auto& entries = missions_.CustomMissionDropdown.options;
  for (size_t i = 1; i < entries.size(); ++i)
    if (entries[i] == LastDownloadedMission) missions_.ChooseCustomMission(static_cast<int>(i));
}

// --- frames ---

void MissionSharing::Update() {
  if (!request_) return;
  client_.Poll();
  if (!request_->IsDone()) return;
  const std::shared_ptr<HttpRequest> done = std::move(request_);
  request_.reset();
  SetBusy(false);
  if (kind_ == Kind::Upload)
    FinishUpload(done->Result());
  else
    FinishDownload(done->Result());
}

}  // namespace ironstrait
