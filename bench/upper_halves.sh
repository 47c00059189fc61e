#!/usr/bin/env bash
# Whether the wide row paths clear the registers' upper halves themselves: compiles
# platform/pixel_rows.cpp at -O0 to -O3 (with CXX, default g++) and reads its code with objdump.
# In every routine that uses a 256- or 512-bit register, each way out (a return, a call, a jump
# out of the routine) must follow a vzeroupper with no wide register used since, in the order
# the code is laid out; otherwise code built without AVX would run with the upper halves in use.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
for level in -O0 -O1 -O2 -O3; do
  "${CXX:-g++}" -std=c++20 $level -I"$here" -c "$here/platform/pixel_rows.cpp" -o "$out/rows.o"
  objdump -d --no-show-raw-insn -C "$out/rows.o" | awk -v level="$level" '
    /^[0-9a-f]+ <.*>:$/ { fn = $0; sub(/^[0-9a-f]+ </, "", fn); sub(/>:$/, "", fn); wide = 0; used[fn] = 0; next }
    /vzeroupper|vzeroall/ { wide = 0; next }
    /%[yz]mm/ { wide = 1; used[fn] = 1; next }
    /\t(ret|call|jmp)/ {
      if (!wide) next
      if ($0 ~ /\tjmp/ && index($0, "<" fn "+") > 0) next   # a jump inside the routine
      printf "%s %s: leaves with the upper halves in use: %s\n", level, fn, $0; bad = 1
    }
    END {
      n = 0; for (f in used) if (used[f]) { n++; names = names " " f }
      printf "%s: %d routines use wide registers:%s; %s\n", level, n, names, bad ? "FAULTS" : "every way out clears the upper halves"
      exit bad
    }' || status=1
done
exit $status
