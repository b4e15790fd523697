#!/usr/bin/env bash
# Installs what is missing, builds and starts the calculator.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec build/morvelant
