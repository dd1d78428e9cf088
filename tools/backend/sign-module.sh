#!/usr/bin/env bash
# Signs content modules: writes FILE.sig (the Ed25519 signature of FILE, in
# Base64) beside each FILE. The key is the stand-in's development key unless
# DORV_MODULE_KEY names another PEM file; --public prints the public key that
# a kiosk trusts (its setting contentModuleKey).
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
for module in "$@"; do
    openssl pkeyutl -sign -rawin -inkey "$KEY" -in "$module" | base64 -w0 > "$module.sig"
    echo >> "$module.sig"
    echo "signed $module"
done
