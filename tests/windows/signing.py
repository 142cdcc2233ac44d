#!/usr/bin/python3
"""Setup.exe signed as a packager signs it: a throwaway code-signing
certificate made here (openssl: a CA of its own, the signer's certificate,
a PKCS#12 file with a password in a file), the zip's folder installed by
the build's own install step with -DSETUP_SIGNING_PKCS12= and
-DSETUP_SIGNING_PASSWORD_FILE= given, the signature accepted by
`osslsigncode verify -CAfile` and the signed program walked under Wine. A
wrong password ends the install step with a clear message, and the zip of
this build, configured without a certificate, holds an unsigned program.

usage (from the top of the tree):
  python3 -m tests.windows.signing --build BUILD_DIR --zip ZIP --prefix WINEPREFIX
"""

import argparse
import os
import subprocess
import sys
import tempfile
import zipfile

from tests.windows.pe_tables import read_file, read_tables

SIGNER = "/C=DE/O=Acme Fleet GmbH/CN=Acme Fleet Setup"
PASSWORD = "a throwaway password"


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def certificate(work):
    """The CA's certificate, and the signer's PKCS#12 file and password file."""
    openssl = ["openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes"]
    ca = os.path.join(work, "ca.pem")
    subprocess.run([*openssl, "-x509", "-keyout", f"{work}/ca.key", "-out", ca, "-days", "2", "-subj",
                    "/CN=Throwaway Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                    "keyUsage=critical,keyCertSign"], check=True, capture_output=True)
    subprocess.run([*openssl, "-keyout", f"{work}/signer.key", "-out", f"{work}/signer.csr", "-subj", SIGNER],
                   check=True, capture_output=True)
    with open(f"{work}/signer.ext", "w") as f:
        f.write("basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                "extendedKeyUsage=codeSigning\n")
    subprocess.run(["openssl", "x509", "-req", "-in", f"{work}/signer.csr", "-CA", ca, "-CAkey", f"{work}/ca.key",
                    "-CAcreateserial", "-out", f"{work}/signer.pem", "-days", "2", "-extfile", f"{work}/signer.ext"],
                   check=True, capture_output=True)
    password = os.path.join(work, "password.txt")
    with open(password, "w") as f:
        f.write(PASSWORD + "\n")
    pkcs12 = os.path.join(work, "signer.p12")
    subprocess.run(["openssl", "pkcs12", "-export", "-inkey", f"{work}/signer.key", "-in", f"{work}/signer.pem",
                    "-out", pkcs12, "-passout", f"file:{password}"], check=True, capture_output=True)
    return ca, pkcs12, password


def install(build, folder, pkcs12, password):
    """The zip's folder as the build's install step makes it, signing with these."""
    return run("cmake", "-DCMAKE_INSTALL_COMPONENT=bundle", f"-DCMAKE_INSTALL_PREFIX={folder}",
               f"-DSETUP_SIGNING_PKCS12={pkcs12}", f"-DSETUP_SIGNING_PASSWORD_FILE={password}", "-P",
               os.path.join(build, "cmake_install.cmake"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--zip", required=True)
    parser.add_argument("--prefix", required=True)
    args = parser.parse_args()
    failures = []
    with zipfile.ZipFile(args.zip) as archive:
        shipped = next(n for n in archive.namelist() if n.endswith("/Setup.exe"))
        if read_tables(archive.read(shipped)).certificates_size:
            failures.append("the zip of a build configured without a certificate holds a signed Setup.exe")
    with tempfile.TemporaryDirectory(prefix="setup-signing-") as work:
        ca, pkcs12, password = certificate(work)
        wrong = os.path.join(work, "wrong.txt")
        with open(wrong, "w") as f:
            f.write("not the password\n")
        refused = install(args.build, os.path.join(work, "refused"), pkcs12, wrong)
        said = refused.stdout + refused.stderr
        if refused.returncode == 0 or "Setup.exe was not signed with" not in said:
            failures.append(f"a wrong password did not end the install step with a clear message:\n{said}")
        folder = os.path.join(work, "signed")
        done = install(args.build, folder, pkcs12, password)
        if done.returncode != 0:
            print(done.stdout + done.stderr, file=sys.stderr)
            print("FAILED: the install step did not sign Setup.exe", file=sys.stderr)
            return 1
        program = os.path.join(folder, "Setup.exe")
        print(f"Setup.exe: a certificate table of {read_file(program).certificates_size:,} bytes")
        verified = run("osslsigncode", "verify", "-CAfile", ca, "-in", program)
        print(verified.stdout.strip())
        if verified.returncode != 0 or "Signature verification: ok" not in verified.stdout:
            failures.append(f"osslsigncode verify refused the signature:\n{verified.stdout}{verified.stderr}")
        if SIGNER not in verified.stdout:
            failures.append(f"the signature is not {SIGNER}'s")
        walked = run(sys.executable, "-m", "tests.windows.e2e", "station_run", "--folder", folder, "--prefix",
                     args.prefix)
        print(walked.stdout.strip())
        if walked.returncode != 0:
            failures.append(f"the signed program did not walk under Wine:\n{walked.stderr[-3000:]}")
    for failure in failures:
        print(f"FAILED: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
