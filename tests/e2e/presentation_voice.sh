#!/usr/bin/env bash
# End to end: the presentation's voice heard. A private PulseAudio server (Qt Multimedia plays
# through libpulse) with a null sink whose monitor is recorded while `aeonarium --present --voice`
# starts at an event; the recording must hold speech as long as espeak-ng's own program takes to
# say the event's phrase, which the command line's narration ends with; then Esc mid-sentence
# leaves the presentation unharmed.
# Usage: presentation_voice.sh PATH_TO_AEONARIUM PATH_TO_AEONARIUM_CLI
set -u
app=$(realpath "$1")
cli=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/../../scripts/lib.sh"
# Nothing of the machine's sound: this server's socket only, and no server started on demand.
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" PULSE_SERVER="unix:$work/pulse.sock"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME/.config/pulse"
echo "autospawn = no" >"$HOME/.config/pulse/client.conf"
unset PULSE_SINK PULSE_SOURCE WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
export LC_ALL=de_DE.UTF-8

clean_up_at_exit "$work"
stop_pid() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }
# speech_seconds WAV: how long the sound lasts from its first to its last loud sample.
speech_seconds() {
  sox "$1" "$work/trimmed.wav" silence 1 0.02 1% reverse silence 1 0.02 1% reverse &&
    soxi -D "$work/trimmed.wav"
}
# loud WAV: whether the sound's peak is more than a whisper.
loud() {
  local peak
  peak=$(sox "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $NF }')
  awk -v p="${peak:-0}" 'BEGIN { exit !(p > 0.1) }' && return 0
  echo "  peak amplitude ${peak:-none}"
  return 1
}
close_to() {  # close_to SECONDS WANTED: within half a second
  awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; exit !(d < 0.5 && d > -0.5) }' && return 0
  echo "  $1 s of speech, wanted $2 s"
  return 1
}

# What the voice says at the event (the narration's sentence after the instant), and for how long.
event="30.12.2016 23:59:34"
"$cli" --narration "$work/narration" --from "$event" --to "$event" >/dev/null 2>&1
phrase=$(sed -n '1s/^[^\t]*\t[^.]*\. //p' "$work/narration.txt" 2>/dev/null)
espeak-ng -v de -w "$work/expected.wav" "$phrase" 2>/dev/null
expected=$(speech_seconds "$work/expected.wav")
check "espeak-ng says the event's phrase in $expected s: $phrase" test -n "$expected" -a -n "$phrase"

pulseaudio --daemonize=no -n --exit-idle-time=-1 --disable-shm=yes --use-pid-file=no \
  --load="module-null-sink sink_name=speech" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$work/pulse.sock" \
  >"$work/pulseaudio.log" 2>&1 &
own_pids+=($!)
server_up() { pactl info >/dev/null 2>&1; }
check "the sound server starts" wait_for 10 server_up
parec --device=speech.monitor --rate=22050 --channels=1 --format=s16le --file-format=wav \
  "$work/heard.wav" 2>"$work/parec.log" &
recorder=$!
own_pids+=("$recorder")

start_display 150 199 1280x720 || exit 1
session_pids+=("$xvfb_pid")
openbox >/dev/null 2>&1 &
session_pids+=($!)
(cd "$work" && exec "$app" --present --from "$event" --speed 1 --voice >"$work/app.log" 2>&1) &
app_pid=$!
own_pids+=("$app_pid")
shown() {
  xdotool search --all --onlyvisible --pid "$app_pid" --name '^AEONARIUM – Vorführung$' \
    >/dev/null 2>&1
}
check "the presentation opens" wait_for 30 shown
# The next event is 15 seconds on: the sentence is said whole before it.
sleep "$(awk -v s="${expected:-8}" 'BEGIN { print s + 2 }')"
stop_pid "$recorder"
check "the recording is not silent" loud "$work/heard.wav"
heard=$(speech_seconds "$work/heard.wav")
check "the speech heard lasts as long as the sentence" close_to "${heard:-0}" "${expected:-0}"
# Left while the next sentence is being synthesised: the calendar window is back, unharmed.
xdotool key Right Escape
calendar_back() {
  xdotool search --all --onlyvisible --pid "$app_pid" --name '^Kosmischer Kalender' >/dev/null 2>&1
}
check "left mid-sentence, the calendar window is back" wait_for 10 calendar_back
check "left mid-sentence, the program runs on" kill -0 "$app_pid"
stop_pid "$app_pid"
if [ "$failed" -gt 0 ]; then
  echo "  display $DISPLAY, its server $(kill -0 "$xvfb_pid" 2>/dev/null && echo runs || echo is gone)"
  sed 's/^/  program: /' "$work/app.log"
  sed 's/^/  sound server: /' "$work/pulseaudio.log" | tail -5
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
