/*
 * Runs a private PulseAudio server and records what its null sink plays. Start checks for the
 * programs and calls Launch, which spawns the server and polls it through pactl until the sink is
 * listed. The queries run pactl afresh each time, while CpuTime reads /proc and Log reads the
 * server's log file. MonitorRecorder spawns parec on the sink's monitor, and its own thread turns
 * the piped bytes into stamped samples, shared with callers under a mutex. Spawn and EndChild
 * handle both kinds of child.
 */
#include "support/PulseAudioServer.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorbel {

namespace {

constexpr const char* SinkName = "quorbel";

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Starts `arguments` as a child that dies with this process, its standard output going to
// `outputFd` and its standard error to `errorFd`. The child runs with `environment` set.
pid_t Spawn(const std::vector<std::string>& arguments,
            const std::vector<std::pair<std::string, std::string>>& environment, int outputFd,
            int errorFd) {
  // The pointers borrow the strings of `arguments`, and execvp needs the closing null pointer.
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // This setting survives execvp, so it holds for the program started below.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  const int null = open("/dev/null", O_RDWR);
  dup2(null, STDIN_FILENO);
  dup2(outputFd >= 0 ? outputFd : null, STDOUT_FILENO);
  dup2(errorFd >= 0 ? errorFd : null, STDERR_FILENO);
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  execvp(argv[0], argv.data());
  // Reached only when execvp fails. _exit skips the exit handlers and the unflushed stdio buffers
  // copied from the parent, which exit would run and write a second time.
  _exit(127);
}

// Blocks until the child has ended, so no zombie stays behind. Setting the pid to -1 makes a
// second call do nothing, and the guard matters: kill with -1 would signal every process this one
// may signal.
void EndChild(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  pid = -1;
}

std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
  pclose(pipe);
  return text;
}

}  // namespace

std::unique_ptr<PulseAudioServer> PulseAudioServer::Start(std::string& whyNot) {
  // Checked before anything is started, so that the reason can name the absent program.
  for (const char* program : {"pulseaudio", "pactl", "parec"}) {
    if (!OnPath(program)) {
      whyNot = std::string(program) + " is not installed (Debian packages pulseaudio and " +
               "pulseaudio-utils)";
      return nullptr;
    }
  }
  std::unique_ptr<PulseAudioServer> server(new PulseAudioServer());
  if (!server->Launch(whyNot)) return nullptr;
  return server;
}

PulseAudioServer::PulseAudioServer() {
  // The server accepts clients without authentication, so the folder's mode is what keeps other
  // users from the socket.
  std::filesystem::permissions(scratch_.Path(), std::filesystem::perms::owner_all);
}

PulseAudioServer::~PulseAudioServer() {
  Stop();
}

std::string PulseAudioServer::Address() const {
  return "unix:" + folder_ + "/native";
}

void PulseAudioServer::UseInThisProcess() const {
  setenv("PULSE_SERVER", Address().c_str(), 1);
  // Keep the client from reading or writing the user's own PulseAudio configuration.
  setenv("PULSE_CLIENTCONFIG", "/dev/null", 1);
  setenv("PULSE_COOKIE", (folder_ + "/cookie").c_str(), 1);
}

bool PulseAudioServer::Launch(std::string& whyNot) {
  const std::string log = folder_ + "/server.log";
  // Appending keeps the log of the earlier server across a Restart, so Log returns both runs.
  const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  const std::string native = folder_ + "/native";
  // Removes the socket left by an earlier run, as the new server binds the same path.
  unlink(native.c_str());
  // -n: no default script, so nothing but these modules loads (no session bus, no hardware).
  // Root runs it too, as a user server: the runtime folder is private.
  pid_ = Spawn({"pulseaudio", "-n", "--daemonize=no", "--system=false", "--use-pid-file=false",
                "--exit-idle-time=-1", "--realtime=false", "--high-priority=false",
                "--no-cpu-limit", "--log-target=stderr", "--log-level=debug", "--log-time=true",
                "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + native, "-L",
                std::string("module-null-sink sink_name=") + SinkName +
                    " format=s16le rate=44100 channels=1",
                "-L", "module-suspend-on-idle timeout=1"},
               {{"HOME", folder_},
                {"XDG_RUNTIME_DIR", folder_},
                {"XDG_CONFIG_HOME", folder_},
                {"PULSE_RUNTIME_PATH", folder_ + "/runtime"},
                {"PULSE_STATE_PATH", folder_ + "/state"},
                {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                {"DISPLAY", ""}},
               -1, logFd);
  // The child holds its own copy of the descriptor.
  if (logFd >= 0) close(logFd);
  // 100 attempts with 50 ms of sleep make the five seconds; the time pactl takes comes on top.
  for (int attempt = 0; attempt < 100; ++attempt) {
    int status = 0;
    // WNOHANG gives 0 while the server still runs. Once its pid is returned it has been reaped,
    // and the number may be reused, so pid_ is cleared before Stop could signal it.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      whyNot = "pulseaudio ended at start:\n" + Log();
      return false;
    }
    // A state can be read only once the socket answers and the null sink is loaded, so this tests
    // both.
    if (SinkState().size() > 0) return true;
    usleep(50'000);
  }
  whyNot = "pulseaudio did not answer within five seconds:\n" + Log();
  Stop();
  return false;
}

void PulseAudioServer::Stop() {
  EndChild(pid_);
}

bool PulseAudioServer::Restart() {
  Stop();
  std::string whyNot;
  return Launch(whyNot);
}

std::string PulseAudioServer::Pactl(const std::string& arguments) const {
  // With standard error discarded, a failed call looks like empty output; Launch relies on that
  // while the server is still coming up.
  return Output("PULSE_SERVER='" + Address() + "' PULSE_CLIENTCONFIG=/dev/null pactl " + arguments +
                " 2>/dev/null");
}

std::string PulseAudioServer::SinkState() const {
  // The short list has one sink per line with tabs between the columns and the state last: a line
  // ending in "44100Hz\tIDLE" gives "IDLE". No matching line gives an empty string.
  std::istringstream lines(Pactl("list short sinks"));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find(SinkName) == std::string::npos) continue;
    return line.substr(line.find_last_of('\t') + 1);
  }
  return {};
}

int PulseAudioServer::StreamCount() const {
  std::istringstream lines(Pactl("list short sink-inputs"));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) count += line.empty() ? 0 : 1;
  return count;
}

std::chrono::microseconds PulseAudioServer::CpuTime() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name in parentheses; utime and stime are the 14th and 15th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  // Counting starts at 3 because the text was cut after the second field, the command name.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index >= 14) ticks += std::stoll(field);
  }
  // The kernel counts in clock ticks: at 100 ticks a second, 7 ticks become 70,000 microseconds.
  return std::chrono::microseconds(ticks * 1'000'000 / sysconf(_SC_CLK_TCK));
}

std::string PulseAudioServer::Log() const {
  std::ifstream file(folder_ + "/server.log");
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

MonitorRecorder::MonitorRecorder(const PulseAudioServer& server) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ =
      Spawn({"parec", "--raw", "--format=s16le", "--rate=44100", "--channels=1", "--latency-msec=2",
             "--process-time-msec=2", std::string("--device=") + SinkName + ".monitor"},
            {{"PULSE_SERVER", server.Address()}, {"PULSE_CLIENTCONFIG", "/dev/null"}}, fds[1], -1);
  // The parent must give up its write end, or the reader would never see the end of the stream
  // after parec ends.
  close(fds[1]);
  pipe_ = fds[0];
  // Started last, since Read uses pipe_ from its first line.
  reader_ = std::thread([this] { Read(); });
}

MonitorRecorder::~MonitorRecorder() {
  // The order matters: ending parec closes the pipe's write end, which makes read return 0 and
  // lets the thread finish. Only after the join is the descriptor closed, so the thread never
  // reads from a closed one.
  EndChild(pid_);
  if (reader_.joinable()) reader_.join();
  if (pipe_ >= 0) close(pipe_);
}

void MonitorRecorder::Read() {
  std::vector<unsigned char> buffer(8192);
  std::size_t carried = 0;  // a byte of a sample split between two reads
  for (;;) {
    const ssize_t got = read(pipe_, buffer.data() + carried, buffer.size() - carried);
    if (got <= 0) return;
    const auto arrived = Clock::now();
    const std::size_t bytes = carried + static_cast<std::size_t>(got);
    const std::size_t count = bytes / 2;
    // Samples and times grow under one lock, so a Snapshot finds them equally long.
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < count; ++i) {
      // The low byte comes first: 0x34 0x12 becomes 0x1234, and 0xFF 0xFF becomes -1.
      take_.samples.push_back(static_cast<std::int16_t>(buffer[2 * i] | (buffer[2 * i + 1] << 8)));
      // The newest sample gets the arrival time and the others are dated back at the sample rate.
      // In a block of 441 samples the first is set 440 sample lengths, 9977 microseconds, earlier.
      const auto later =
          std::chrono::microseconds((count - 1 - i) * 1'000'000 / PulseAudioServer::Rate);
      take_.times.push_back(arrived - later);
    }
    carried = bytes % 2;
    // With 5 bytes at hand, two samples are taken and the fifth byte moves to the front; the next
    // read continues right behind it.
    if (carried != 0) buffer[0] = buffer[bytes - 1];
  }
}

bool MonitorRecorder::WaitForData() {
  for (int attempt = 0; attempt < 200; ++attempt) {
    {
      // The lock ends before the sleep, so the reader thread can append meanwhile.
      std::lock_guard lock(mutex_);
      if (!take_.samples.empty()) return true;
    }
    usleep(10'000);
  }
  return false;
}

MonitorRecorder::Take MonitorRecorder::Snapshot() const {
  std::lock_guard lock(mutex_);
  return take_;
}

std::size_t MonitorRecorder::Take::IndexAt(Clock::time_point when) const {
  return static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), when) -
                                  times.begin());
}

}  // namespace quorbel
