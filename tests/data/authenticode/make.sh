#!/bin/sh
# Makes signed.exe, a tiny Windows program signed (Authenticode) with a
# throwaway certificate made here, and signature.p7, the PKCS#7 its
# certificate table holds: the fixtures of setupfiles/Authenticode's tests and
# seeds of its fuzz target. Kept as made, so that the tests need no tools.
#   tests/data/authenticode/make.sh   (needs MinGW-w64, openssl, osslsigncode)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'int Entry(void) { return 0; }\n' >tiny.c
x86_64-w64-mingw32-gcc -Os -nostdlib -Wl,--entry=Entry -Wl,--subsystem,windows tiny.c -o tiny.exe
x86_64-w64-mingw32-strip tiny.exe
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout ca.key -out ca.pem -days 3650 \
  -subj "/CN=Throwaway Test CA" -addext "basicConstraints=critical,CA:TRUE" 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout signer.key -out signer.csr -utf8 \
  -subj "/C=DE/L=München/O=Acme Fleet GmbH/CN=Acme Fleet Setup" 2>/dev/null
printf 'basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' >ext
openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out signer.pem -days 3650 -extfile ext \
  2>/dev/null
osslsigncode sign -certs signer.pem -key signer.key -h sha256 -n Tiny -in tiny.exe -out "$here/signed.exe" >/dev/null
osslsigncode extract-signature -in "$here/signed.exe" -out "$here/signature.p7" >/dev/null
