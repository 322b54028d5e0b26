# What a publisher may change without touching the code. The defaults contact no one.
