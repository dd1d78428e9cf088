#!/usr/bin/env bash
# Signs content modules: writes FILE.sig beside each FILE, the Ed25519
# signature in Base64 of the message that binds the module to its file name:
#   "dorv-content-module" NUL <file name> NUL <the module's bytes>
# (see src/platform/library/ModuleSignature.h). The key is the stand-in's
# development key unless DORV_MODULE_KEY names another PEM file; --public
# prints the public key that a kiosk trusts (its setting contentModuleKey).
#   tools/backend/sign-module.sh data/static/dorv2_landscape_assets/mvx/*.mvx
#   tools/backend/sign-module.sh --public
set -euo pipefail
KEY="${DORV_MODULE_KEY:-$(cd "$(dirname "$0")" && pwd)/module-key.pem}"
if [ "${1:-}" = "--public" ]; then
    openssl pkey -in "$KEY" -pubout -outform DER | tail -c 32 | base64 -w0
    echo
    exit
fi
[ $# -gt 0 ] || { echo "usage: $0 MODULE... | --public" >&2; exit 2; }
message="$(mktemp)"
trap 'rm -f "$message"' EXIT
for module in "$@"; do
    name="$(basename "$module")"
    { printf 'dorv-content-module\0%s\0' "$name"; cat "$module"; } > "$message"
    openssl pkeyutl -sign -rawin -inkey "$KEY" -in "$message" | base64 -w0 > "$module.sig"
    echo >> "$module.sig"
    echo "signed $module as $name"
done
