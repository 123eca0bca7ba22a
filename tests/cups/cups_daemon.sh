#!/usr/bin/env bash
# A CUPS daemon of the tests' own with one virtual PDF printer as the default, so the program's
# print path runs through a real print queue without touching the machine's printing.
#
# Usage: cups_daemon.sh COMMAND...
#   Brings up cupsd with its configuration, spool and logs in a temporary folder, listening only
#   on a socket there, with the queue "Finvista-PDF" (cups-pdf) as the default printer; runs
#   COMMAND with CUPS_SERVER pointing at the socket, HOME in the folder, FINVISTA_CUPS_QUEUE
#   naming the queue, FINVISTA_CUPS_PDF the folder the queue writes its PDF files into and
#   FINVISTA_CUPS_SPOOL the spool folder, which keeps each job's document (d<job>-001), and
#   FINVISTA_CUPSD_PID the daemon's process (to stop and continue it), then
#   stops the daemon and removes the folder (FINVISTA_KEEP_PDF=<folder> keeps the PDF files
#   there). COMMAND's exit code is the script's; 77 with a message when this machine cannot
#   run cupsd at all.
set -euo pipefail

queue=Finvista-PDF

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

command -v cupsd >/dev/null || skip "cupsd is not installed (package cups)"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is missing (printer-driver-cups-pdf)"
# cupsd runs backends and filters under accounts of its own; only root may start it so.
[ "$(id -u)" -eq 0 ] || skip "cupsd needs root here, and this test runs as $(id -un)"
# cups-pdf reads its configuration from /etc/cups only; a mount namespace of the daemon's own
# puts the test's configuration folder there, for the daemon and its children alone.
unshare --mount --propagation private true 2>/dev/null ||
    skip "no mount namespace can be made here (unshare --mount)"

dir=$(mktemp -d "${TMPDIR:-/tmp}/finvista-cups.XXXXXX")
mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,pdf,cups-pdf-spool,home}
chmod 755 "$dir" "$dir"/*
chmod 1777 "$dir/spool/tmp" "$dir/pdf"
socket=$dir/cups.sock

cat >"$dir/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
MaxLogSize 0
Browsing Off
DefaultAuthType None
WebInterface No
JobRetryLimit 0
# The document each job brought stays in the spool folder, to be read back by the tests.
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice No
CONF
cat >"$dir/etc/cups-pdf.conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/cups-pdf-spool
Label 0
Grp root
Log $dir/log
LogType 3
UserUMask 0022
CONF

# The daemon runs in the foreground of a shell that first mounts the configuration over
# /etc/cups in its own namespace.
# The daemon goes with the script when a time-out ends it.
unshare --mount --propagation private setpriv --pdeathsig TERM bash -c '
    mount --bind "$1/etc" /etc/cups || exit 1
    exec cupsd -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"
' cupsd "$dir" >"$dir/log/cupsd.out" 2>&1 &
daemon=$!
stop() {
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
    if [ -n "${FINVISTA_KEEP_PDF:-}" ]; then
        cp "$dir"/pdf/*.pdf "$FINVISTA_KEEP_PDF"/ 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap stop EXIT

export CUPS_SERVER=$socket HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config
for _ in $(seq 100); do
    [ -S "$socket" ] && lpstat -r >/dev/null 2>&1 && break
    kill -0 "$daemon" 2>/dev/null || { cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null; skip "cupsd does not start here"; }
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { cat "$dir/log/error_log" >&2 2>/dev/null; echo "FAIL: cupsd did not answer" >&2; exit 1; }

# lpadmin warns that PPD drivers are deprecated; only a failure is worth showing.
lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
    >"$dir/log/lpadmin.out" 2>&1 || { cat "$dir/log/lpadmin.out" >&2; exit 1; }
lpadmin -d "$queue"
# unshare and setpriv exec what they start, so the daemon keeps the background job's process.
export FINVISTA_CUPS_QUEUE=$queue FINVISTA_CUPS_PDF=$dir/pdf FINVISTA_CUPS_SPOOL=$dir/spool
export FINVISTA_CUPSD_PID=$daemon

set +e
"$@"
status=$?
set -e
exit "$status"
