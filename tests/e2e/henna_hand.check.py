#!/usr/bin/env python3
"""Checks the dumps of henna_hand.script: design 3 on the hand, all four tools, the finale (henna_check.py)."""
from henna_check import check_henna

check_henna("henna_hand", "hand", 3)
