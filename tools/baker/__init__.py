"""The content baker. Each kind of source plans jobs; the oven runs those that changed."""
