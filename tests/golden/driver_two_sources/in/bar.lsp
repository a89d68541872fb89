; bar
